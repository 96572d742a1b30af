#pragma once
// "Select Firearm/Edit Firearm List": browses and edits the firearm list and chooses the
// active document's firearm. The record box is sorted by name; iron sights have no
// magnification, so their Power is 1 and cannot be edited.

#include "gui/dialogs/DialogContext.h"
#include "gui/dialogs/RecordSelect.h"
#include "gui/dialogs/ScopeControls.h"
#include "gui/dialogs/TwistControls.h"
#include "records/RecordFields.h"

class QComboBox;

class FirearmSelect : public CRecordSelect<Firearm>
{
    Q_OBJECT
public:
    explicit FirearmSelect(const DialogContext& ctx, QWidget* pParent = nullptr);

    recfields::FirearmValues m_v;

protected:
    void ExchangeFields(CFieldExchange& dx) override;
    void LoadFieldValues() override;
    void StoreFieldValues() override;
    void SetKindStates(bool bFactory) override;
    void OnRefilled() override;
    void CommitList(bool bToDocument) override;

private:
    void OnSightTypeChosen();
    void OnCalculate();

    DialogContext m_ctx;
    QLineEdit* m_pName;
    QLineEdit* m_pSightAngle;
    QPushButton* m_pCalculate;
    QLineEdit* m_pOffset;
    QLineEdit* m_pSightHeight;
    QComboBox* m_pSightType;
    QLineEdit* m_pPower;
    QLineEdit* m_pZeroRange;
    QLineEdit* m_pNotes;
    TwistControls m_twist;
    ScopeControls m_scope;
};
