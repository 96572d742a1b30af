#pragma once
// Everything a document holds about its shooting problem, in one value: the engine with the
// three records, the document's own copies of the independent-variable entries with their
// settings and cached results, the current entry, the view mode, and the target's settings
// and shots. The document keeps one privately and hands out const references; an undo step
// keeps a whole one, so that undoing gives back the results with the values.

#include "document/IndependentVariable.h"
#include "document/TargetSettings.h"
#include "document/ViewMode.h"
#include "engine/Ballistics.h"

#include <vector>

struct DocumentState
{
    Ballistics ballistics;
    std::vector<IndependentVariable> entries;
    int iCurrent = 0;
    ViewMode viewMode = ViewMode::Table;
    TargetSettings target;
    TargetShots shots;

    int EntryCount() const { return static_cast<int>(entries.size()); }
    IndependentVariable& Entry(int k) { return entries[static_cast<std::size_t>(k)]; }
    const IndependentVariable& Entry(int k) const { return entries[static_cast<std::size_t>(k)]; }
    // The current entry; there must be one.
    IndependentVariable& Current() { return Entry(iCurrent); }
    const IndependentVariable& Current() const { return Entry(iCurrent); }

    // Forgets every cached column and point (last entry first) and marks the shots dirty; the
    // entries' rows follow the records and the model first (FollowRows).
    void ForgetResults();
    // Gives every entry the rows that follow the records and the model (the firearm's clicks
    // and reticle, the drag-table model's spin and earth's turn, the conditions' own rows; see
    // IndependentVariable::SetRows); every change that
    // forgets the results, a new document and a file's load call it.
    void FollowRows();
    // Takes other's values over in place: references to this state's entries stay valid
    // (they then show the new values) as long as the number of entries is the same.
    void TakeFrom(DocumentState&& other);
};
