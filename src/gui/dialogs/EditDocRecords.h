#pragma once
// "Edit Cartridge", "Edit Conditions", "Edit Firearm": edit a working copy of one of the
// active document's records. OK hands the copy to the document; "Save to List" keeps a copy as
// a user record for the data store's list, leaving the document alone. The copies kept join
// the list and its user file is written when the dialog ends with OK: a refused OK and Cancel
// leave the document and the list files as they were. Nothing is read-only because of a
// factory flag here.

#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/DragTables.h"
#include "engine/Firearm.h"
#include "gui/dialogs/CartridgeControls.h"
#include "gui/dialogs/ConditionsControls.h"
#include "gui/dialogs/DialogContext.h"
#include "gui/dialogs/ExchangeDialog.h"
#include "gui/dialogs/ScopeControls.h"
#include "gui/dialogs/TwistControls.h"
#include "records/RecordFields.h"

#include <vector>

class QCheckBox;
class QComboBox;

class EditDocCartridge : public CExchangeDialog
{
    Q_OBJECT
public:
    explicit EditDocCartridge(const DialogContext& ctx, QWidget* pParent = nullptr);

    const Cartridge& GetRecord() const { return m_record; }
    // The document's drag model as chosen in the dialog; OK hands it to the document.
    DragModel GetDragModel() const;
    recfields::CartridgeValues m_v;

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    void OnCalculator(CartridgeCalculator which);

    DialogContext m_ctx;
    Cartridge m_record;
    // Beside the ballistic coefficient, which is read under the model chosen here.
    QComboBox* m_pDragModel = nullptr;
    QPushButton* m_pTruing = nullptr;
    CartridgeControls m_c;
    // "Also save to my list on OK".
    QCheckBox* m_pSaveToList = nullptr;
};

class EditDocConditions : public CExchangeDialog
{
    Q_OBJECT
public:
    explicit EditDocConditions(const DialogContext& ctx, QWidget* pParent = nullptr);

    const Conditions& GetRecord() const { return m_record; }
    recfields::ConditionsValues m_v;

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    DialogContext m_ctx;
    Conditions m_record;
    ConditionsControls m_c;
    // "Also save to my list on OK".
    QCheckBox* m_pSaveToList = nullptr;
};

class EditDocFirearm : public CExchangeDialog
{
    Q_OBJECT
public:
    explicit EditDocFirearm(const DialogContext& ctx, QWidget* pParent = nullptr);

    const Firearm& GetRecord() const { return m_record; }
    recfields::FirearmValues m_v;

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    void OnSightTypeChosen();
    void OnCalculate();

    DialogContext m_ctx;
    Firearm m_record;
    // The sight type box is filled at the first show of the fields only.
    bool m_bFillSightTypes = true;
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
    // "Also save to my list on OK".
    QCheckBox* m_pSaveToList = nullptr;
};
