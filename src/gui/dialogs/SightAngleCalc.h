#pragma once
// Finds the sight angle that puts the bullet at a chosen height above or below the line of
// sight at a chosen range (0 inches at 100 yards zeroes the firearm at 100 yards). Works on a
// Ballistics copy holding the firearm being edited; the caller adds the sight-angle offset.

#include "gui/dialogs/ExchangeDialog.h"

class Ballistics;
class QLineEdit;

class SightAngleCalc : public CExchangeDialog
{
    Q_OBJECT
public:
    SightAngleCalc(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dRange = 0;  // yards
    double m_dHeight = 0; // inches, positive above the line of sight
    double m_dAngle = 0;  // the result, radians

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    Ballistics* m_pBallistics;
    QLineEdit* m_pRange;
    QLineEdit* m_pHeight;
};
