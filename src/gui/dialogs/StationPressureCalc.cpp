/*
 * Converts a pressure read at a known altitude to its sea-level value and writes it into a
 * barometer field. FillBarometerFromStation() checks the caller's altitude first, then runs the
 * dialog and touches the barometer field only if it was accepted. OnOK() closes the dialog only
 * when the converted value fits that field, so an accepted dialog holds a usable m_dSeaLevel.
 */
#include "gui/dialogs/StationPressureCalc.h"

#include "engine/Barometer.h"
#include "gui/FieldExchange.h"
#include "gui/dialogs/CalculatorLaunch.h"
#include "gui/dialogs/DialogLayout.h"
#include "platform/Ui.h"
#include "records/RecordFields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

StationPressureCalc::StationPressureCalc(double dAltitudeFeet, Ui& ui, UnitSystem units,
                                         QWidget* pParent)
    : CExchangeDialog(ui, pParent), m_dAltitude(dAltitudeFeet)
{
    // OnOK() checks the result in Units(), so the dialog must be told the caller's system.
    SetUnits(units);
    const recfields::NumberField& altitude = recfields::ALTITUDE;
    setWindowTitle(QStringLiteral("Barometer from Station Pressure"));
    auto* pGrid = new QGridLayout;
    m_pStation =
        AddEdit(this, pGrid, 0, 0, "Station pressure (inches of Hg):", "editStationPressure");
    auto* pAltitude =
        new QLabel(QStringLiteral("read at %1 %2 above sea level")
                       .arg(CFieldExchange::FormatShown(dAltitudeFeet, altitude.quantity, units,
                                                        altitude.iDigits),
                            QString::fromLatin1(DisplayUnitOf(*altitude.quantity, units).szSymbol)),
                   this);
    pAltitude->setObjectName(QStringLiteral("labelAltitude"));
    pGrid->addWidget(pAltitude, 1, 0, 1, 2);
    SetFieldsLayout(pGrid);
}

void StationPressureCalc::DoDataExchange(CFieldExchange& dx)
{
    // The lower limit of 1 keeps zero and negative pressures out of the conversion.
    dx.Number(m_pStation, m_dStation, DisplayQuantity::Barometer, 1, 40, 4);
}

void StationPressureCalc::OnOK()
{
    if (!UpdateData(true))
        return;
    m_dSeaLevel = barometer::SeaLevelFromStation(m_dStation, m_dAltitude);
    // The typed pressure can be in range while its sea-level value is not; returning here leaves
    // the dialog open for another entry.
    if (!FitsField("Barometer (inches of Hg)", m_dSeaLevel, recfields::BAROMETER, Units(), GetUi()))
        return;
    EndOK();
}

bool FillBarometerFromStation(QLineEdit* pAltitude, QLineEdit* pBarometer, Ui& ui, UnitSystem units,
                              QWidget* pParent)
{
    // The altitude as the dialog holds it, checked as its own field checks it.
    double dAltitude = 0;
    // A store exchange made without a dialog, so a wrong altitude is reported through ui before
    // any window opens.
    CFieldExchange dx(true, [&ui](const std::string& s) { ui.Message(s); });
    dx.SetUnits(units);
    if (!dx.Number(pAltitude, dAltitude, recfields::ALTITUDE))
        return false;
    StationPressureCalc dlg(dAltitude, ui, units, pParent);
    const int iResult = dlg.DoModal();
    if (iResult == CExchangeDialog::kDialogFailed)
    {
        ui.Message("Unable to create dialog box.", "Barometer from Station Pressure");
        return false;
    }
    if (iResult != QDialog::Accepted)
        return false;
    // The result is in inches of mercury; ShowNumber() is given units so that the field shows it
    // in the caller's system.
    CFieldExchange::ShowNumber(pBarometer, dlg.m_dSeaLevel, recfields::BAROMETER.quantity, units,
                               recfields::BAROMETER.iDigits);
    return true;
}
