#include "gui/dialogs/SightAngleCalc.h"

#include "engine/CalcFits.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"

#include "tlmath/UnitSystem.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

SightAngleCalc::SightAngleCalc(Ballistics* pBallistics, Ui& ui, QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_pBallistics(pBallistics)
{
    setWindowTitle(QStringLiteral("Sight Angle Calculator"));
    auto* pGrid = new QGridLayout;
    m_pRange = AddEdit(this, pGrid, 0, 0, "Range (yards):", "editRange");
    m_pHeight = AddEdit(this, pGrid, 1, 0, "Height (inches):", "editHeight");
    SetFieldsLayout(pGrid);
}

void SightAngleCalc::DoDataExchange(CFieldExchange& dx)
{
    dx.Number(m_pHeight, m_dHeight, DisplayQuantity::Height, -1000, 100);
    dx.Number(m_pRange, m_dRange, DisplayQuantity::Range, 10, 2000);
}

namespace
{
// The zero is shown in tenths of the range's unit ("Zero (yds)", "Zero (m)").
constexpr double kZeroShownDigit = 0.1;
} // namespace

void SightAngleCalc::OnOK()
{
    if (!UpdateData(true))
        return;
    // A zero lands within half the shown digit of the range asked for, so it shows that range.
    const double dTolerance =
        DisplayUnitOf(DisplayQuantity::Range, Units()).pfnToSI(kZeroShownDigit / 2);
    m_dAngle = calc::FitSightAngle(*m_pBallistics, m_dRange, m_dHeight, dTolerance);
    if (m_dAngle == 0)
    {
        GetUi().Message("Unable to compute a valid Sight Angle.");
        return;
    }
    CExchangeDialog::OnOK();
}
