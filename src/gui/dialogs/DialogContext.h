#pragma once
// What the record dialogs need from the application: the message service, the data store
// with its lists, and the active document, which may be absent.

class CDataStore;
class CKivraDoc;
class Ui;

struct DialogContext
{
    Ui& ui;
    CDataStore& store;
    CKivraDoc* pDoc = nullptr;
};
