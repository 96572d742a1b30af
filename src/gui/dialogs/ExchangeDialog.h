#pragma once
// A modal dialog that keeps its values in its own members and moves them to and from its
// controls with the field exchange. Every record dialog and calculator derives from it.
//
// The values are shown when the dialog opens; OK stores them and closes only when every field
// is valid. A field the user changed is also checked when the focus leaves it for another
// field (a button checks or discards the fields itself). Validation messages go through the
// Ui service, so tests read them from a fake.

#include "tlmath/UnitSystem.h"

#include <QDialog>

#include <functional>

class CFieldExchange;
class QGridLayout;
class QLineEdit;
class QPushButton;
class Ui;

class CExchangeDialog : public QDialog
{
    Q_OBJECT
public:
    // What DoModal returns when the dialog could not be shown at all.
    static constexpr int kDialogFailed = -1;

    CExchangeDialog(Ui& ui, QWidget* pParent);

    // Opens the dialog (the fields are shown first) and runs it modally; returns
    // QDialog::Accepted, QDialog::Rejected or kDialogFailed.
    int DoModal();

    // Shows the fields and the window without entering a modal loop, for callers that drive the
    // dialog themselves (the tests do).
    void Open();

    // Runs in place of the modal loop while installed, so a test can drive a dialog that the
    // code under test opens; returns the previous runner. An empty runner restores exec().
    using ModalRunner = std::function<int(CExchangeDialog&)>;
    static ModalRunner SetModalRunner(ModalRunner runner);

    // Moves every value: to the controls (false) or from them with validation (true). False
    // when a field stopped the exchange; its message has been shown then.
    bool UpdateData(bool bSaveAndValidate);

    Ui& GetUi() const { return m_ui; }

    // The system of units the fields are shown and typed in, customary unless set before the
    // dialog opens. In metric, the labels naming a customary unit name the metric one.
    void SetUnits(UnitSystem units) { m_units = units; }
    UnitSystem Units() const { return m_units; }

protected:
    // The dialog's fields in exchange order, with its own steps inside the exchange.
    virtual void DoDataExchange(CFieldExchange& dx) = 0;
    // Runs once when the dialog opens; shows the fields.
    virtual void OnInitDialog();
    // The OK button: stores the fields and closes when they are valid.
    virtual void OnOK();

    // Ends the dialog with OK (without another exchange).
    void EndOK() { QDialog::accept(); }

    // The row of OK and Cancel at the bottom right; OK is the default button.
    QPushButton* m_pOK = nullptr;
    QPushButton* m_pCancel = nullptr;
    QLayout* MakeOKCancel();
    // The small calculators: their grid of fields above OK and Cancel, the dialog as small as
    // its contents.
    void SetFieldsLayout(QGridLayout* pGrid);
    // Connects m_pOK and m_pCancel, for dialogs that place them themselves.
    void ConnectOKCancel();

private:
    // Runs the opening steps once, before the dialog is first shown.
    void Initialise();
    // The check of one edit after the focus left it.
    void CheckLeftEdit(QLineEdit* pEdit);
    // QDialog::accept from the default button or Enter goes through OnOK.
    void accept() override { OnOK(); }
    // A field's status prompt goes to the status bar of the window the dialog belongs to.
    bool event(QEvent* pEvent) override;

    Ui& m_ui;
    UnitSystem m_units = UnitSystem::Customary;
    bool m_bOpened = false;
};
