#pragma once
// What a document tells the windows that show it when it changes.

class CKivraDoc;

// What changed, for the views' update. A record setter called without notification, and the
// entry operations, send HINT_NONE.
enum DocumentHint : int
{
    HINT_NONE = 0,
    HINT_FIREARM = 1,
    HINT_CARTRIDGE = 2,
    HINT_CONDITIONS = 3,
    HINT_TARGET = 4,
    HINT_VIEW_MODE = 5,
    // Everything may have changed (an undo or redo step).
    HINT_ALL = 6
};

// Anything that shows a document: the Qt views implement it.
class DocumentView
{
public:
    virtual ~DocumentView() = default;
    // The document changed; pSender is the view that caused it, or nullptr.
    virtual void OnDocumentUpdate(CKivraDoc& doc, DocumentView* pSender, int iHint) = 0;
    // The undo steps or the modified mark changed (a step done, undone or redone, a save).
    virtual void OnHistoryChange(CKivraDoc&) {}
};
