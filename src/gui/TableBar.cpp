#include "gui/TableBar.h"

#include "document/KivraDoc.h"
#include "gui/dialogs/FillValues.h"
#include "platform/Ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cmath>

CTableBar::CTableBar(const BarContext& context, QWidget* pParent)
    : CIndependentBar(context, 499, 60, pParent)
{
    auto* pValues = new QGroupBox(QStringLiteral("Independent variable values:"), this);
    pValues->setGeometry(Dlu(82, 27, 375, 31));
    auto* pDependents = new QLabel(QStringLiteral("Dependent Variables"), this);
    pDependents->setGeometry(Dlu(4, 40, 76, 10));
    // Fields 86 + 37 i dialog units from the bar's left edge at y = 38, 14 high; placed
    // relative to the group box that holds them. They are 35 wide, not the template's 30, so
    // that the widest value at its precision ("10936.13" yards, "199999.9" ft) shows whole
    // within the narrow margins of a bar's field (CViewBar::AddEdit); the table's columns
    // follow their left edges, which stay where they were.
    const QPoint origin = pValues->geometry().topLeft();
    for (int i = 0; i < 10; ++i)
    {
        const QRect rc = Dlu(86 + 37 * i, 38, 35, 14).translated(-origin);
        m_apValue[i] = AddEdit(pValues, rc);
        m_apValue[i]->setAlignment(Qt::AlignRight);
    }
    // The ten values from a first one and a step.
    m_pFill = new QPushButton(QStringLiteral("Fill..."), this);
    m_pFill->setObjectName(QStringLiteral("buttonFill"));
    m_pFill->setGeometry(Dlu(458, 38, 38, 14));
    const QString tip = QStringLiteral("Fill the ten values from a first value and a step");
    m_pFill->setToolTip(tip);
    m_pFill->setStatusTip(tip);
    connect(m_pFill, &QPushButton::clicked, this, [this] { OnFill(); });
    setWhatsThis(QStringLiteral(
        "The table bar. Choose the independent variable, the range at which it is evaluated "
        "and the ten values of the table's columns; each column of the table stands under "
        "its value."));
}

int CTableBar::GetColumnLeft(int i) const
{
    if (i < 0 || i > 9)
        i = 0;
    return m_apValue[i]->mapTo(this, QPoint(0, 0)).x();
}

bool CTableBar::Exchange(bool bStore)
{
    CFieldExchange dx = MakeExchange(bStore);
    const std::optional<DisplayQuantity> quantity = EntryQuantity();
    for (int i = 0; i < 10; ++i)
        dx.Number(m_apValue[i], m_adValues[i], quantity, -HUGE_VAL, HUGE_VAL);
    if (!bStore || m_pRange->isEnabled())
        ExchangeRange(dx);
    return dx.Ok();
}

void CTableBar::ShowFields()
{
    // The ten fields show the entry's first ten columns, which exist from now on.
    GetDocument().CreateTableColumns();
    const IndependentVariable* pEntry = ShowIndependent();
    if (!pEntry)
        return;
    const IndependentVariable& entry = *pEntry;
    for (int i = 9; i >= 0; --i)
        m_adValues[i] = entry.ColumnValueAt(i);
    Exchange(false);
}

void CTableBar::OnFill()
{
    // What is typed in a field and not yet committed is the value the fill starts from.
    if (!Exchange(true))
        return;
    const IndependentVariable& entry = GetDocument().GetCurrentEntry();
    double dFirst = 0;
    double dStep = 0;
    DefaultFill(entry.Quantity() == VAR_RANGE, Shown(m_adValues[0]), Shown(m_adValues[1]), dFirst,
                dStep);
    CFillValues dlg(IndependentBox()->currentText(), dFirst, dStep, GetUi(), this);
    const int iResult = dlg.DoModal();
    if (iResult == CExchangeDialog::kDialogFailed)
        GetUi().Message("Unable to create dialog box.", "Fill Values");
    if (iResult != QDialog::Accepted)
        return;
    const std::array<double, 10> values = dlg.Values();
    // The fill is in the units shown.
    for (int i = 0; i < 10; ++i)
        m_adValues[i] = Stored(values[static_cast<std::size_t>(i)]);
    Exchange(false);
    for (int i = 0; i < 10; ++i)
        GetDocument().SetColumnValue(i, m_adValues[i], this);
}

void CTableBar::CommitField(QLineEdit* pField)
{
    // A refused field has shown its message; the values stored before it are committed.
    Exchange(true);
    for (int i = 0; i < 10; ++i)
        if (pField == m_apValue[i])
        {
            GetDocument().SetColumnValue(i, m_adValues[i], this);
            return;
        }
    if (pField == m_pRange)
        CommitRange();
}
