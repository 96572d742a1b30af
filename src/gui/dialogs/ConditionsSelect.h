#pragma once
// "Select Conditions/Edit Conditions List": browses and edits the conditions list and chooses
// the active document's conditions. The record box is sorted by name.

#include "gui/dialogs/ConditionsControls.h"
#include "gui/dialogs/DialogContext.h"
#include "gui/dialogs/RecordSelect.h"
#include "records/RecordFields.h"

class ConditionsSelect : public CRecordSelect<Conditions>
{
    Q_OBJECT
public:
    explicit ConditionsSelect(const DialogContext& ctx, QWidget* pParent = nullptr);

    recfields::ConditionsValues m_v;

protected:
    void ExchangeFields(CFieldExchange& dx) override;
    void LoadFieldValues() override;
    void StoreFieldValues() override;
    void SetKindStates(bool bFactory) override;
    void CommitList(bool bToDocument) override;

private:
    DialogContext m_ctx;
    ConditionsControls m_c;
};
