/*
 * Fills the application's set of record dialogs with functions that each build one dialog, run it
 * modally and report whether it could be shown.
 */
#include "gui/dialogs/RecordDialogs.h"

#include "gui/KivraApp.h"
#include "gui/MainFrame.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"

namespace
{
// Runs a dialog built on the application's services; false when it could not be shown.
template <class Dialog> bool Run(CKivraApp& app, CKivraDoc* pDoc)
{
    CDataStore* pStore = app.GetDataStore();
    if (!pStore)
        return false;
    DialogContext ctx{app.GetUi(), *pStore, pDoc};
    Dialog dlg(ctx, app.MainFrame());
    // OK and Cancel both give true, so the result does not tell whether anything was changed.
    return dlg.DoModal() != CExchangeDialog::kDialogFailed;
}
} // namespace

void InstallRecordDialogs(CKivraApp& app)
{
    RecordDialogs& d = app.Dialogs();
    CKivraApp* pApp = &app;
    // The select dialogs look up the active document at each call, so they follow a change of
    // document; the edit dialogs work on the one the caller passes.
    d.selectCartridge = [pApp] { return Run<CartridgeSelect>(*pApp, pApp->GetActiveDocument()); };
    d.selectConditions = [pApp] { return Run<ConditionsSelect>(*pApp, pApp->GetActiveDocument()); };
    d.selectFirearm = [pApp] { return Run<FirearmSelect>(*pApp, pApp->GetActiveDocument()); };
    d.editCartridge = [pApp](CKivraDoc& doc) { return Run<EditDocCartridge>(*pApp, &doc); };
    d.editConditions = [pApp](CKivraDoc& doc) { return Run<EditDocConditions>(*pApp, &doc); };
    d.editFirearm = [pApp](CKivraDoc& doc) { return Run<EditDocFirearm>(*pApp, &doc); };
}
