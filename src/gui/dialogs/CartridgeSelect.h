#pragma once
// "Select Cartridge/Edit Cartridge List": browses and edits the cartridge list and chooses the
// active document's cartridge. The record box keeps the list's order; typing a name renames the
// box entry at once; the two calibre edits follow each other; seven calculators fill values of
// the chosen cartridge from measurements.

#include "gui/dialogs/CartridgeControls.h"
#include "gui/dialogs/DialogContext.h"
#include "gui/dialogs/RecordSelect.h"
#include "records/RecordFields.h"

class CartridgeSelect : public CRecordSelect<Cartridge>
{
    Q_OBJECT
public:
    explicit CartridgeSelect(const DialogContext& ctx, QWidget* pParent = nullptr);

    recfields::CartridgeValues m_v;

protected:
    void ExchangeFields(CFieldExchange& dx) override;
    void LoadFieldValues() override;
    void StoreFieldValues() override;
    void SetKindStates(bool bFactory) override;
    void CommitList(bool bToDocument) override;

private:
    void OnNameEdited();
    void OnCalibreEdited(bool bFromInches);
    void OnCalculator(CartridgeCalculator which);

    DialogContext m_ctx;
    CartridgeControls m_c;
};
