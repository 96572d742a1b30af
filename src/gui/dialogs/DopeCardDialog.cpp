/*
 * Asks for the ranges of a dope card and its paper. The dialog works on its own copy of the
 * settings, and DoDataExchange moves values between that copy and the controls in both directions.
 * OK stores the fields, then has CheckDopeCardSettings judge them together, and closes once both
 * steps pass. The settings passed in are never written, so the result has to be read from
 * m_settings.
 */
#include "gui/dialogs/DopeCardDialog.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"
#include "tlmath/Units.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace
{
// The farthest range of a card, as the table's range entry allows (20000 yd).
constexpr double MAX_YARDS = 20000;
} // namespace

DopeCardDialog::DopeCardDialog(const DopeCardSettings& settings, Ui& ui, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_settings(settings)
{
    SetUnits(settings.units);
    setWindowTitle(QStringLiteral("Print Dope Card"));
    const bool bMetric = settings.units == UnitSystem::Metric;
    auto* pGrid = new QGridLayout;
    m_pFirst = AddEdit(this, pGrid, 0, 0,
                       bMetric ? "First range (m):" : "First range (yds):", "editFirstRange");
    m_pStep = AddEdit(this, pGrid, 1, 0,
                      bMetric ? "Range step (m):" : "Range step (yds):", "editRangeStep");
    m_pLast = AddEdit(this, pGrid, 2, 0,
                      bMetric ? "Last range (m):" : "Last range (yds):", "editLastRange");
    auto* pLabel = new QLabel(QStringLiteral("&Paper:"), this);
    m_pPaper = new QComboBox(this);
    m_pPaper->setObjectName(QStringLiteral("comboPaper"));
    m_pPaper->addItems({QStringLiteral("A6 card"), QStringLiteral("4 x 6 in card"),
                        QStringLiteral("A4 page of four cards")});
    pLabel->setBuddy(m_pPaper);
    pGrid->addWidget(pLabel, 3, 0);
    pGrid->addWidget(m_pPaper, 3, 1);
    SetFieldsLayout(pGrid);
}

void DopeCardDialog::DoDataExchange(CFieldExchange& dx)
{
    // The limit is a whole number of metres no longer than 20000 yd, which is 18288 m.
    const double dMax = m_settings.units == UnitSystem::Metric
                            ? std::floor(Units::YardsToMetres(MAX_YARDS))
                            : MAX_YARDS;
    if (!dx.Number(m_pFirst, m_settings.dFirst, 0, dMax) ||
        !dx.Number(m_pStep, m_settings.dStep, 1, dMax) ||
        !dx.Number(m_pLast, m_settings.dLast, 0, dMax))
        return;
    // With nothing chosen the index is -1, which becomes 0, the first paper. Index and enum value
    // are cast into each other, so the box's entries must keep the order of DopeCardPaper.
    if (dx.IsStore())
        m_settings.paper = static_cast<DopeCardPaper>(std::max(0, m_pPaper->currentIndex()));
    else
        m_pPaper->setCurrentIndex(static_cast<int>(m_settings.paper));
}

void DopeCardDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    if (const char* szProblem = CheckDopeCardSettings(m_settings))
    {
        GetUi().Message(szProblem);
        m_pLast->setFocus();
        return;
    }
    EndOK();
}
