/*
 * Lays out the graph bar's edit fields and carries the start, stop and number of points between
 * the document, the bar's members and the fields. ShowFields copies the entry into the members and
 * then into the fields. CommitField goes the other way: it stores the fields through Exchange,
 * then hands the document the value whose field was committed.
 */
#include "gui/GraphBar.h"

#include "document/KivraDoc.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

CGraphViewBar::CGraphViewBar(const BarContext& context, QWidget* pParent)
    : CIndependentBar(context, 459, 70, pParent)
{
    auto* pGroup = new QGroupBox(QStringLiteral("Independent variable range:"), this);
    pGroup->setGeometry(Dlu(128, 30, 302, 34));
    // Each row holds the address of a member pointer, so the loop fills in the members as it
    // creates the edits. The Start label spans 8 to 36, its edit 38 to 98, and the next label
    // begins at 104.
    const struct
    {
        const char* szLabel;
        int x;
        int iEditWidth;
        QLineEdit** ppEdit;
    } fields[] = {{"Start:", 8, 60, &m_pStart},
                  {"Stop:", 104, 60, &m_pStop},
                  {"Points:", 200, 36, &m_pPoints}};
    for (const auto& f : fields)
    {
        auto* pText = new QLabel(QString::fromLatin1(f.szLabel), pGroup);
        pText->setGeometry(Dlu(f.x, 16, 28, 10));
        *f.ppEdit = AddEdit(pGroup, Dlu(f.x + 30, 14, f.iEditWidth, 13));
        (*f.ppEdit)->setAlignment(Qt::AlignRight);
    }
    setWhatsThis(QStringLiteral(
        "The graph bar. Choose the independent variable, the range at which it is evaluated, "
        "and the start, stop and number of points of the graphs."));
}

bool CGraphViewBar::ExchangeEnd(CFieldExchange& dx, QLineEdit* pEdit, double& dValue)
{
    // No finite bound applies here; Exchange checks the order of the two ends.
    return dx.Number(pEdit, dValue, EntryQuantity(), -HUGE_VAL, HUGE_VAL);
}

bool CGraphViewBar::Exchange(bool bStore)
{
    CFieldExchange dx = MakeExchange(bStore);
    if (!bStore)
    {
        dx.Integer(m_pPoints, m_iPoints);
        ExchangeRange(dx);
        ExchangeEnd(dx, m_pStart, m_dStart);
        ExchangeEnd(dx, m_pStop, m_dStop);
        return true;
    }
    // A disabled range field is shown but not read back.
    if (m_pRange->isEnabled())
        ExchangeRange(dx);
    dx.Integer(m_pPoints, m_iPoints, 2, 100);
    // Start is checked against the stop as it stood before this store, so a range that lies
    // wholly above the current stop must be entered stop first. A refused start or stop keeps
    // the bar's previous value, so the commit that follows does not apply it after all.
    const double dOldStart = m_dStart;
    const double dOldStop = m_dStop;
    if (ExchangeEnd(dx, m_pStart, m_dStart) && !(dOldStop > m_dStart))
    {
        m_dStart = dOldStart;
        dx.Fail(m_pStart, "Start must be less than the stop.");
    }
    // With 0 to 1000 held and 1200 and 1500 entered, the start is refused against 1000 and returns
    // to 0, then 1500 passes against that 0. Equal ends are refused too.
    if (ExchangeEnd(dx, m_pStop, m_dStop) && !(m_dStop > m_dStart))
    {
        m_dStop = dOldStop;
        dx.Fail(m_pStop, "Start must be less than the stop.");
    }
    return dx.Ok();
}

void CGraphViewBar::ShowFields()
{
    const IndependentVariable* pEntry = ShowIndependent();
    if (!pEntry)
        return;
    const IndependentVariable& entry = *pEntry;
    m_dStart = entry.GetGraphFrom();
    m_dStop = entry.GetGraphTo();
    m_iPoints = entry.GetGraphPoints();
    // The members must be loaded first, since this writes them into the fields.
    Exchange(false);
}

void CGraphViewBar::CommitField(QLineEdit* pField)
{
    Exchange(true);
    CKivraDoc& doc = GetDocument();
    if (pField == m_pRange)
        CommitRange();
    else if (pField == m_pPoints)
        doc.SetGraphPoints(m_iPoints, this);
    else if (pField == m_pStart)
        doc.SetGraphFrom(m_dStart, this);
    else if (pField == m_pStop)
        doc.SetGraphTo(m_dStop, this);
}
