#pragma once
// What the record dialogs need from the application: the message service, the data store
// with its lists, the active document, which may be absent, and the system of units the
// program shows.

#include "tlmath/UnitSystem.h"

class CDataStore;
class CKivraDoc;
class Ui;

struct DialogContext
{
    Ui& ui;
    CDataStore& store;
    CKivraDoc* pDoc = nullptr;
    UnitSystem units = UnitSystem::Customary;
};
