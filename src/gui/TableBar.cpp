#include "gui/TableBar.h"

#include "document/KivraDoc.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

CTableBar::CTableBar(const BarContext& context, QWidget* pParent)
    : CIndependentBar(context, 459, 60, pParent)
{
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

int CTableBar::GetColumnLeft(int i) const
{
    if (i < 0 || i > 9)
        i = 0;
    return m_apValue[i]->mapTo(this, QPoint(0, 0)).x();
}

bool CTableBar::Exchange(bool bStore)
{
    CFieldExchange dx = MakeExchange(bStore);
    for (int i = 0; i < 10; ++i)
        dx.Number(m_apValue[i], m_adValues[i]);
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
        m_adValues[i] = Shown(entry.ColumnValueAt(i));
    Exchange(false);
}

void CTableBar::CommitField(QLineEdit* pField)
{
    // A refused field has shown its message; the values stored before it are committed.
    Exchange(true);
    for (int i = 0; i < 10; ++i)
        if (pField == m_apValue[i])
        {
            GetDocument().SetColumnValue(i, Stored(m_adValues[i]), this);
            return;
        }
    if (pField == m_pRange)
        CommitRange();
}
