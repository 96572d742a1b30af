#include "gui/dialogs/ExchangeDialog.h"

#include <QVBoxLayout>

#include <QGridLayout>

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "gui/dialogs/UnitLabels.h"
#include "platform/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{
CExchangeDialog::ModalRunner& Runner()
{
    static CExchangeDialog::ModalRunner runner;
    return runner;
}
} // namespace

CExchangeDialog::CExchangeDialog(Ui& ui, QWidget* pParent) : QDialog(pParent), m_ui(ui)
{
    setModal(true);
}

CExchangeDialog::ModalRunner CExchangeDialog::SetModalRunner(ModalRunner runner)
{
    ModalRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}

void CExchangeDialog::Open()
{
    Initialise();
    show();
}

int CExchangeDialog::DoModal()
{
    Initialise();
    if (Runner())
    {
        // The runner may install another runner for dialogs opened from this one.
        ModalRunner runner = Runner();
        return runner(*this);
    }
    return exec();
}

void CExchangeDialog::Initialise()
{
    if (m_bOpened)
        return;
    m_bOpened = true;
    // The title bar shows the caption beside the window's icon and buttons; a dialog of two
    // small fields would cut a long caption short.
    if (auto* pBox = qobject_cast<QBoxLayout*>(layout()))
    {
        QFont title = font();
        title.setBold(true);
        pBox->addStrut(QFontMetrics(title).horizontalAdvance(windowTitle()) + 120);
    }
    ShowLabelsIn(this, m_units);
    OnInitDialog();
    for (QLineEdit* pEdit : findChildren<QLineEdit*>())
    {
        // After the focus has settled: the check must see where it went.
        connect(pEdit, &QLineEdit::editingFinished, this,
                [this, pEdit]
                { QTimer::singleShot(0, pEdit, [this, pEdit] { CheckLeftEdit(pEdit); }); });
    }
}

bool CExchangeDialog::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip && parentWidget())
        return QCoreApplication::sendEvent(parentWidget()->window(), pEvent);
    return QDialog::event(pEvent);
}

void CExchangeDialog::CheckLeftEdit(QLineEdit* pEdit)
{
    if (!isVisible() || pEdit->isReadOnly() || !CFieldExchange::IsEditedSinceCheck(pEdit))
        return;
    // OK, New and the calculators store the fields themselves, Cancel discards them; a
    // message box of their own owns the focus.
    QWidget* pFocus = QApplication::focusWidget();
    if (qobject_cast<QAbstractButton*>(pFocus) || !pFocus || pFocus->window() != this)
        return;
    CFieldExchange dx =
        CFieldExchange::CheckOnly(pEdit, [this](const std::string& text) { m_ui.Message(text); });
    dx.SetUnits(m_units);
    DoDataExchange(dx);
}

bool CExchangeDialog::UpdateData(bool bSaveAndValidate)
{
    CFieldExchange dx(bSaveAndValidate, [this](const std::string& text) { m_ui.Message(text); });
    dx.SetUnits(m_units);
    DoDataExchange(dx);
    if (!bSaveAndValidate)
    {
        // A text longer than its edit shows its beginning, not its end, unless the user is
        // typing in that edit.
        for (QLineEdit* pEdit : findChildren<QLineEdit*>())
            if (!pEdit->hasFocus())
                pEdit->setCursorPosition(0);
    }
    return dx.Ok();
}

void CExchangeDialog::OnInitDialog()
{
    UpdateData(false);
}

void CExchangeDialog::OnOK()
{
    if (UpdateData(true))
        EndOK();
}

void CExchangeDialog::SetFieldsLayout(QGridLayout* pGrid)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->addLayout(pGrid);
    pMain->addLayout(MakeOKCancel());
    pMain->setSizeConstraint(QLayout::SetFixedSize);
}

QLayout* CExchangeDialog::MakeOKCancel()
{
    m_pOK = MakeButton(this, "OK", "buttonOK");
    m_pCancel = MakeButton(this, "Cancel", "buttonCancel");
    m_pOK->setDefault(true);
    auto* pRow = new QHBoxLayout;
    pRow->addStretch(1);
    pRow->addWidget(m_pOK);
    pRow->addWidget(m_pCancel);
    ConnectOKCancel();
    return pRow;
}

void CExchangeDialog::ConnectOKCancel()
{
    connect(m_pOK, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}
