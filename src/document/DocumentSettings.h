#pragma once
// The table of the document's settings: for each one its type (the alternative of
// SettingValue its getter answers and its setter takes), its getter and setter on the
// document's state, what a change asks for besides the store, the hint the views get and the
// caption that names the undo step. CKivraDoc::Set applies any of them by this table alone.

#include "document/DocumentChange.h"
#include "document/DocumentState.h"
#include "document/DocumentView.h"

#include <string>

// What a change of a setting asks for besides its store.
struct SettingRule
{
    bool bModifies; // a setting the document file saves: the document becomes modified
    bool bForgets;  // every computed column, point and shot is forgotten
    bool bReshoots; // the shots are fired again with the same seed
    bool bRecounts; // the shots stay; their hits are counted again
    DocumentHint hint;
};

struct SettingRow
{
    DocSetting setting;
    // Names the undo step: "Target Range" gives "Undo Target Range".
    const char* szCaption;
    // A setting of the current entry: a document without entries has none.
    bool bEntry;
    // The value now (iColumn for a column value). A column value beyond the columns is the
    // one creating them would give.
    SettingValue (*get)(const DocumentState& state, int iColumn);
    // Stores a value of the row's type, with what the setting itself asks for (a shot count
    // resizes the impacts, the automatic hold clears the aim, ...).
    void (*set)(DocumentState& state, const SettingValue& value, int iColumn);
    SettingRule rule;
};

// The row of a setting.
const SettingRow& SettingRowOf(DocSetting setting);

// The name of the undo step of a change: the row's caption, or for a column value the
// entry's quantity and the column ("Range, column 3").
std::string StepName(const DocumentState& state, DocSetting setting, int iColumn);
