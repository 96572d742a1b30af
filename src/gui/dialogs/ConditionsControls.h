#pragma once
// The edits of a set of conditions, laid out alike in the conditions list dialog and the
// document's conditions dialog: Name, the environment top to bottom, the "Desired Groups" box,
// Notes.

#include "records/RecordFields.h"

#include <QString>

class CFieldExchange;
class QCheckBox;
class QPushButton;
class QGridLayout;
class QLineEdit;
class QWidget;

struct ConditionsControls
{
    QLineEdit* pName = nullptr;
    QLineEdit* pTemperature = nullptr;
    QLineEdit* pHumidity = nullptr;
    QLineEdit* pAltitude = nullptr;
    QLineEdit* pIncline = nullptr;
    QLineEdit* pGravity = nullptr;
    QLineEdit* pWindSpeed = nullptr;
    QLineEdit* pWindSpeedError = nullptr;
    QLineEdit* pWindAngle = nullptr;
    QLineEdit* pBarometer = nullptr;
    // Beside the barometer: the helper that turns a station reading into it.
    QPushButton* pFromStation = nullptr;
    QLineEdit* pShotsPerGroup = nullptr;
    QCheckBox* pEnabled = nullptr;
    QLineEdit* pGroupSize = nullptr;
    QLineEdit* pGroupSimulations = nullptr;
    QLineEdit* pNotes = nullptr;
    QLineEdit* pLatitude = nullptr;
    QLineEdit* pAzimuth = nullptr;
    QLineEdit* pTargetSpeed = nullptr;
    QLineEdit* pTargetDirection = nullptr;
    // Blank: the powder is at the air's temperature.
    QLineEdit* pPowderTemperature = nullptr;

    // The fields that only the drag tables read (the humidity and the earth's turn), the moving
    // target and the powder's temperature.
    void ExchangeEarth(CFieldExchange& dx, recfields::ConditionsValues& v) const;

    // Creates the controls in the grid (three columns) from row iRow on; returns the next row.
    int Build(QWidget* pParent, QGridLayout* pGrid, int iRow);
};

// The text beside the wind angle: the clock position the typed angle (or clock) comes from,
// "from 9 o'clock", or how the angles go while nothing readable is typed.
QString WindHint(const QString& text);
