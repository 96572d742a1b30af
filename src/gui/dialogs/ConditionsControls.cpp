#include "gui/dialogs/ConditionsControls.h"

#include "gui/dialogs/DialogLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

int ConditionsControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow)
{
    constexpr int kColumns = 3;
    pName = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Name:", "editName");
    pTemperature = AddEdit(pParent, pGrid, iRow++, 0, "Temp (F):", "editTemperature");
    pAltitude = AddEdit(pParent, pGrid, iRow++, 0, "Altitude (MSL):", "editAltitude");
    pIncline = AddEdit(pParent, pGrid, iRow++, 0, "Incline (degrees):", "editIncline");
    pGravity = AddEdit(pParent, pGrid, iRow++, 0, "Gravity (ft/sec^2):", "editGravity");
    pWindSpeed = AddEdit(pParent, pGrid, iRow++, 0, "Wind Speed (MPH):", "editWindSpeed");
    pWindSpeedError =
        AddEdit(pParent, pGrid, iRow++, 0, "Wind Speed Error (MPH):", "editWindSpeedError");
    pWindAngle = AddEdit(pParent, pGrid, iRow++, 0, "Wind Angle (degrees):", "editWindAngle");
    pBarometer = AddEdit(pParent, pGrid, iRow++, 0, "Barometer (inches of Hg):", "editBarometer");
    pShotsPerGroup = AddEdit(pParent, pGrid, iRow++, 0, "Shots per group:", "editShotsPerGroup");

    auto* pBox = new QGroupBox(QStringLiteral("Desired Groups"), pParent);
    auto* pBoxGrid = new QGridLayout(pBox);
    pEnabled = new QCheckBox(QStringLiteral("Enabled"), pBox);
    pEnabled->setObjectName(QStringLiteral("checkEnabled"));
    pBoxGrid->addWidget(pEnabled, 0, 0, 1, 2);
    pGroupSize = AddEdit(pBox, pBoxGrid, 1, 0, "Size (moa):", "editGroupSize");
    pGroupSimulations = AddEdit(pBox, pBoxGrid, 2, 0, "Group Simulations:", "editGroupSimulations");
    pBoxGrid->setColumnStretch(2, 1);
    pGrid->addWidget(pBox, iRow++, 0, 1, kColumns);

    pNotes = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Notes:", "editNotes");
    pGrid->setColumnStretch(2, 1);
    AlignNestedLabels(pGrid, pBox, pBoxGrid);
    return iRow;
}
