#pragma once
// "Edit Cartridge", "Edit Conditions", "Edit Firearm": edit a working copy of one of the
// active document's records. OK hands the copy to the document; "Save to List" appends it to
// the data store's list as a user record and rewrites the user file, and leaves the document
// alone. Nothing is read-only because of a factory flag here.

#include "app/RecordFields.h"
#include "engine/Cartridge.h"
#include "engine/Conditions.h"
#include "engine/Firearm.h"
#include "gui/dialogs/CartridgeControls.h"
#include "gui/dialogs/ConditionsControls.h"
#include "gui/dialogs/DialogContext.h"
#include "gui/dialogs/ExchangeDialog.h"

class QComboBox;

class EditDocCartridge : public CExchangeDialog
{
    Q_OBJECT
public:
    explicit EditDocCartridge(const DialogContext& ctx, QWidget* pParent = nullptr);

    const Cartridge& GetRecord() const { return m_record; }
    recfields::CartridgeValues m_v;

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    void OnSaveToList();
    void OnCalculator(CartridgeCalculator which);

    DialogContext m_ctx;
    Cartridge m_record;
    CartridgeControls m_c;
    QPushButton* m_pSave;
    // Set while the two calibre fields follow each other: the record is not written then.
    bool m_bUpdatingGuard = false;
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
    void OnSaveToList();

    DialogContext m_ctx;
    Conditions m_record;
    ConditionsControls m_c;
    QPushButton* m_pSave;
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
    void OnSaveToList();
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
    QLineEdit* m_pNotes;
    QPushButton* m_pSave;
};
