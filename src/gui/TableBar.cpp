#include "gui/TableBar.h"

#include "document/KivraDoc.h"
#include "gui/KivraApp.h"
#include "gui/QtComboList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

ViewDialog::ViewDialog(QWidget* pParent) : CViewBar(VIEW_TABLE, 459, 60, pParent)
{
    auto* pLabel = new QLabel(QStringLiteral("Independent variable:"), this);
    pLabel->setGeometry(Dlu(128, 9, 76, 10));
    m_pCombo = new QComboBox(this);
    m_pCombo->setGeometry(Dlu(204, 7, 124, 14));
    m_pCombo->setMaxVisibleItems(24);
    connect(m_pCombo, &QComboBox::activated, this, [this] { OnSelectIndependent(); });

    auto* pRangeLabel = new QLabel(QStringLiteral("Range (yards):"), this);
    pRangeLabel->setGeometry(Dlu(338, 9, 52, 10));
    m_pRange = AddEdit(this, Dlu(390, 7, 40, 13));

    auto* pValues = new QGroupBox(QStringLiteral("Independent variable values:"), this);
    pValues->setGeometry(Dlu(82, 27, 372, 31));
    auto* pDependents = new QLabel(QStringLiteral("Dependent Variables"), this);
    pDependents->setGeometry(Dlu(4, 40, 76, 10));
    // Fields 86 + 37 i dialog units from the bar's left edge at y = 38, 30 by 14; placed
    // relative to the group box that holds them.
    const QPoint origin = pValues->geometry().topLeft();
    for (int i = 0; i < 10; ++i)
    {
        const QRect rc = Dlu(86 + 37 * i, 38, 30, 14).translated(-origin);
        m_apValue[i] = AddEdit(pValues, rc);
        m_apValue[i]->setAlignment(Qt::AlignRight);
    }
    setWhatsThis(QStringLiteral(
        "The table bar. Choose the independent variable, the range at which it is evaluated "
        "and the ten values of the table's columns; each column of the table stands under "
        "its value."));
}

int ViewDialog::GetColumnLeft(int i) const
{
    if (i < 0 || i > 9)
        i = 0;
    return m_apValue[i]->mapTo(this, QPoint(0, 0)).x();
}

bool ViewDialog::Exchange(bool bStore)
{
    CFieldExchange dx = MakeExchange(bStore);
    for (int i = 0; i < 10; ++i)
        dx.Number(m_apValue[i], m_adValues[i]);
    if (!bStore || m_pRange->isEnabled())
        dx.Number(m_pRange, m_dRange, 0.1, 10000);
    return dx.Ok();
}

void ViewDialog::ShowFields()
{
    CKivraDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->EntryCount() == 0)
        return;
    IndependentVariableList& list = CKivraApp::Instance()->GetList();
    {
        const QSignalBlocker block(m_pCombo);
        CQtComboList combo(m_pCombo);
        if (m_bFirstExchange)
        {
            m_bFirstExchange = false;
            const int k = list.Find(pDoc->GetCurrentEntry().m_szName);
            if (k >= 0)
                list.SetCurrent(k);
            m_pCombo->clear();
            list.FillIndependentCombo(combo);
        }
        else
            combo.SelectText(list.Name(list.GetCurrent()));
    }
    SetRadiosFromFlags();

    IndependentVariable& entry = pDoc->GetCurrentEntry();
    m_dRange = entry.GetFixedRange();
    if (m_dRange < 0)
    {
        m_pRange->setEnabled(false);
        m_dRange = 0;
    }
    else
        m_pRange->setEnabled(true);
    for (int i = 9; i >= 0; --i)
        m_adValues[i] = entry.GetColumnValue(i);
    Exchange(false);
}

void ViewDialog::CommitField(QLineEdit* pField)
{
    CKivraDoc* pDoc = GetDocument();
    // A refused field has shown its message; the values stored before it are committed.
    Exchange(true);
    IndependentVariable& entry = pDoc->GetCurrentEntry();
    for (int i = 0; i < 10; ++i)
        if (pField == m_apValue[i])
        {
            if (m_adValues[i] != entry.GetColumnValue(i))
                pDoc->SetColumnValue(i, m_adValues[i]);
            return;
        }
    if (pField == m_pRange && m_dRange != entry.GetFixedRange())
    {
        entry.SetFixedRange(m_dRange);
        RepaintView();
        MarkModified();
    }
}

void ViewDialog::OnSelectIndependent()
{
    CKivraDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CQtComboList combo(m_pCombo);
    pDoc->SelectIndependent(combo);
    ShowFields();
    RepaintView();
    CKivraApp::Instance()->GetUi().SetStatusText(0, "");
}
