#include "gui/dialogs/SightAngleCalc.h"

#include "engine/CalcFits.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"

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

void SightAngleCalc::OnOK()
{
    if (!UpdateData(true))
        return;
    m_dAngle = calc::FitSightAngle(*m_pBallistics, m_dRange, m_dHeight);
    if (m_dAngle == 0)
    {
        GetUi().Message("Unable to compute a valid Sight Angle.");
        return;
    }
    CExchangeDialog::OnOK();
}
