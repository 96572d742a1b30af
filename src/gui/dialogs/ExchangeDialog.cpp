#include "gui/dialogs/ExchangeDialog.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"

#include <QHBoxLayout>
#include <QPushButton>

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
    if (!m_bOpened)
    {
        m_bOpened = true;
        OnInitDialog();
    }
    show();
}

int CExchangeDialog::DoModal()
{
    if (!m_bOpened)
    {
        m_bOpened = true;
        OnInitDialog();
    }
    if (Runner())
    {
        // The runner may install another runner for dialogs opened from this one.
        ModalRunner runner = Runner();
        return runner(*this);
    }
    return exec();
}

bool CExchangeDialog::UpdateData(bool bSaveAndValidate)
{
    CFieldExchange dx(bSaveAndValidate, [this](const std::string& text) { m_ui.Message(text); });
    DoDataExchange(dx);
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
