#pragma once
// Tests that need a document in a state no user operation gives (a damaged file's values, a
// hand-made entry) edit a copy of its state and put it back, as reading a file does.

#include "document/KivraDoc.h"

#include <utility>

template <typename Edit> void EditState(CKivraDoc& doc, Edit edit)
{
    DocumentState state = doc.State();
    edit(state);
    doc.ReplaceState(std::move(state));
}
