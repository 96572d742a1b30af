/*
 * Builds the edits for a set of conditions in a three-column grid and exchanges some of them with
 * the condition values. Build creates the controls under the given parent and must run before
 * ExchangeEarth, which reads the pointers it sets. The hint beside the wind angle keeps itself up
 * to date through a signal connection, so the dialogs need no code for it. Build ends by lining up
 * the labels inside the group box with those around it.
 */
#include "gui/dialogs/ConditionsControls.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/NumberText.h"
#include "tlmath/WindClock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Latitude and powder temperature are optional because blank means something other than 0.
// Latitude 0 is the equator, while blank leaves the Coriolis effect out; a powder at 0 F is a real
// temperature, while blank means the air's.
void ConditionsControls::ExchangeEarth(CFieldExchange& dx, recfields::ConditionsValues& v) const
{
    dx.Number(pHumidity, v.dHumidity, recfields::HUMIDITY);
    dx.OptionalNumber(pLatitude, v.latitude, recfields::LATITUDE);
    dx.Number(pAzimuth, v.dAzimuth, recfields::AZIMUTH);
    dx.Number(pTargetSpeed, v.dTargetSpeed, recfields::TARGET_SPEED);
    dx.Number(pTargetDirection, v.dTargetDirection, recfields::TARGET_DIRECTION);
    dx.OptionalNumber(pPowderTemperature, v.powderTemperature, recfields::TEMPERATURE);
}

// The clock form is tried first, so text that both parsers could read counts as a clock position.
// The angle says where the wind blows toward, the hint where it comes from: 90 blows to the right
// and reads "from 9 o'clock", and 270 reads "from 3 o'clock". Text that neither parser accepts
// gets the general reminder.
QString WindHint(const QString& text)
{
    const std::string typed = text.toStdString();
    double dDegrees = 0;
    if (ParseWindClock(typed, dDegrees) || ParseNumber(typed, dDegrees))
        return QStringLiteral("from %1").arg(QString::fromStdString(FormatWindClock(dDegrees)));
    return QStringLiteral("90: from the left, 270: from the right");
}

// Most rows hold a pair: the left edit takes iRow as it is, and the control in column 2 advances
// it. Starting at 0, the wind angle lands on row 7, the barometer on 8, the group box on 11 and
// the notes on 12, and 13 is returned. Tab order follows creation, so moving a block also moves
// its place in the tab order.
int ConditionsControls::Build(QWidget* pParent, QGridLayout* pGrid, int iRow)
{
    constexpr int kColumns = 3;
    pName = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Name:", "editName");
    pTemperature = AddEdit(pParent, pGrid, iRow, 0, "Temp (F):", "editTemperature");
    // Column 2 is the last of the three, so a side edit packs its label and field into that one
    // cell.
    pHumidity = AddSideEdit(pParent, pGrid, iRow++, 2, "Humidity (%):", "editHumidity");
    SetPrompt(pHumidity, QStringLiteral("Relative humidity, 0 to 100 %: humid air is lighter "
                                        "(the drag tables read it; the zone model does not)"));
    pAltitude = AddEdit(pParent, pGrid, iRow, 0, "Altitude (MSL):", "editAltitude");
    pTargetSpeed = AddSideEdit(pParent, pGrid, iRow++, 2, "Target speed (MPH):", "editTargetSpeed");
    SetPrompt(pTargetSpeed, QStringLiteral("The speed of a moving target, 0 when it stands: the "
                                           "table then shows the lead to hold ahead of it"));
    pIncline = AddEdit(pParent, pGrid, iRow, 0, "Incline (degrees):", "editIncline");
    pTargetDirection = AddSideEdit(pParent, pGrid, iRow++, 2,
                                   "Target direction (degrees):", "editTargetDirection");
    SetPrompt(pTargetDirection, QStringLiteral("Where the target moves, clockwise from the line "
                                               "of fire: 90 across to the right, 270 to the left"));
    pGravity = AddEdit(pParent, pGrid, iRow, 0, "Gravity (ft/sec^2):", "editGravity");
    pPowderTemperature =
        AddSideEdit(pParent, pGrid, iRow++, 2, "Powder temp (F):", "editPowderTemperature");
    SetPrompt(pPowderTemperature,
              QStringLiteral("The powder's temperature when it is not the air's (ammunition kept "
                             "warm, a rifle in the sun); blank: the air's. It moves the muzzle "
                             "velocity by the cartridge's sensitivity"));
    pWindSpeed = AddEdit(pParent, pGrid, iRow++, 0, "Wind Speed (MPH):", "editWindSpeed");
    pWindSpeedError =
        AddEdit(pParent, pGrid, iRow++, 0, "Wind Speed Error (MPH):", "editWindSpeedError");
    pWindAngle = AddEdit(pParent, pGrid, iRow, 0, "Wind Angle (degrees):", "editWindAngle");
    const QString wind = QStringLiteral(
        "Where the wind blows toward, clockwise from the line of fire: 0 blows downrange (a tail "
        "wind), 90 to the right (a wind from the left, 9 o'clock, drifting the bullet right), 180 "
        "at the shooter (a head wind), 270 to the left (from the right, 3 o'clock). A clock "
        "position is taken too: \"3 o'clock\", \"10:30\".");
    SetPrompt(pWindAngle, wind);
    auto* pWindHint = new QLabel(WindHint(QString()), pParent);
    pWindHint->setObjectName(QStringLiteral("labelWindHint"));
    // The angle as a shooter calls it, as it is typed.
    QObject::connect(pWindAngle, &QLineEdit::textChanged, pWindHint,
                     [pWindHint](const QString& text) { pWindHint->setText(WindHint(text)); });
    pGrid->addWidget(pWindHint, iRow++, 2, Qt::AlignLeft | Qt::AlignVCenter);
    pBarometer = AddEdit(pParent, pGrid, iRow, 0, "Barometer (inches of Hg):", "editBarometer");
    SetPrompt(pBarometer, QStringLiteral("The barometer corrected to sea level, as weather reports "
                                         "give it, not the station reading (From station... "
                                         "converts one)"));
    pFromStation = MakeButton(pParent, "From station...", "buttonFromStation");
    SetPrompt(pFromStation, QStringLiteral("Convert a station pressure read at this altitude into "
                                           "the sea-level barometer"));
    pGrid->addWidget(pFromStation, iRow++, 2, Qt::AlignLeft | Qt::AlignVCenter);
    pLatitude = AddEdit(pParent, pGrid, iRow, 0, "Latitude (degrees):", "editLatitude");
    SetPrompt(pLatitude, QStringLiteral("Degrees north of the equator, negative south; leave it "
                                        "blank to leave the earth's turn (Coriolis) out"));
    // The azimuth beside the latitude, where the hints and buttons of the rows above stand.
    pAzimuth = AddSideEdit(pParent, pGrid, iRow++, 2, "Azimuth (degrees):", "editAzimuth");
    SetPrompt(pAzimuth, QStringLiteral("The direction of fire, degrees clockwise from true north: "
                                       "0 north, 90 east, 180 south, 270 west"));
    pShotsPerGroup = AddEdit(pParent, pGrid, iRow++, 0, "Shots per group:", "editShotsPerGroup");

    // The box has a grid of its own, and its controls take the box as parent, so they move and are
    // destroyed with it.
    auto* pBox = new QGroupBox(QStringLiteral("Desired Groups"), pParent);
    auto* pBoxGrid = new QGridLayout(pBox);
    pEnabled = new QCheckBox(QStringLiteral("Enabled"), pBox);
    pEnabled->setObjectName(QStringLiteral("checkEnabled"));
    pBoxGrid->addWidget(pEnabled, 0, 0, 1, 2);
    pGroupSize = AddEdit(pBox, pBoxGrid, 1, 0, "Size (moa):", "editGroupSize");
    pGroupSimulations = AddEdit(pBox, pBoxGrid, 2, 0, "Group Simulations:", "editGroupSimulations");
    // Column 2 of the inner grid is empty and takes the spare width, which keeps the fields next
    // to their labels.
    pBoxGrid->setColumnStretch(2, 1);
    // The box starts in the label column but spans all three. It does not widen the measured label
    // column, because only QLabel items are counted there.
    pGrid->addWidget(pBox, iRow++, 0, 1, kColumns);

    pNotes = AddTextEdit(pParent, pGrid, iRow++, kColumns, "Notes:", "editNotes");
    pGrid->setColumnStretch(2, 1);
    // Comes last because it measures the labels already in both grids. A longer label added
    // afterwards would not be counted, and the fields could stop lining up.
    AlignNestedLabels(pGrid, pBox, pBoxGrid);
    return iRow;
}
