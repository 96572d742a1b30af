#pragma once
// "Barometer from Station Pressure": turns a barometer read at the shooting place into the
// sea-level value that the conditions hold, for the altitude of the conditions being edited.

#include "gui/dialogs/ExchangeDialog.h"

class QLabel;
class QLineEdit;

class StationPressureCalc : public CExchangeDialog
{
    Q_OBJECT
public:
    // The altitude is named and the pressure typed in units.
    StationPressureCalc(double dAltitudeFeet, Ui& ui, UnitSystem units = UnitSystem::Customary,
                        QWidget* pParent = nullptr);

    double m_dStation = 0;  // inches of mercury, read at the altitude
    double m_dSeaLevel = 0; // the result, inches of mercury

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    double m_dAltitude;
    QLineEdit* m_pStation;
};

// Runs the helper for the conditions fields shown in units: the altitude comes from pAltitude,
// and on OK the result goes into pBarometer (within the barometer's limits). False when nothing
// changed; a message has said why when a field was wrong.
bool FillBarometerFromStation(QLineEdit* pAltitude, QLineEdit* pBarometer, Ui& ui, UnitSystem units,
                              QWidget* pParent);
