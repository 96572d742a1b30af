#pragma once
// The four calculators that fit a cartridge value to measurements made at the range: the
// ballistic coefficient from a downrange velocity or from two drops, the muzzle velocity from a
// chronograph reading or from two drops. Each works on a Ballistics copy that the caller
// prepared with the cartridge being edited; the caller reads the result after OK.

#include "gui/dialogs/ExchangeDialog.h"

class Ballistics;
class QLineEdit;

class CalcBCViaVelocity : public CExchangeDialog
{
    Q_OBJECT
public:
    CalcBCViaVelocity(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dRange = 0;    // yards
    double m_dVelocity = 0; // ft/s
    double m_dBC = 0;       // the result

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    Ballistics* m_pBallistics;
    QLineEdit* m_pRange;
    QLineEdit* m_pVelocity;
};

// The two fits from the heights of impact at two ranges share their fields and their order.
class CTwoDropsDialog : public CExchangeDialog
{
public:
    double m_dHeight1 = 0; // inches above the line of sight
    double m_dHeight2 = 0;
    double m_dRange1 = 0; // yards
    double m_dRange2 = 0;

protected:
    CTwoDropsDialog(const char* szCaption, Ballistics* pBallistics, Ui& ui, QWidget* pParent);
    void DoDataExchange(CFieldExchange& dx) override;

    Ballistics* m_pBallistics;

private:
    QLineEdit* m_pRange1;
    QLineEdit* m_pHeight1;
    QLineEdit* m_pRange2;
    QLineEdit* m_pHeight2;
};

class CalcBCViaDrop : public CTwoDropsDialog
{
    Q_OBJECT
public:
    CalcBCViaDrop(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dBC = 0; // the result

protected:
    void OnOK() override;
};

class VelocityViaChrono : public CExchangeDialog
{
    Q_OBJECT
public:
    VelocityViaChrono(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dDistance = 0; // feet from the muzzle to the chronograph
    double m_dVelocity = 0; // ft/s at the chronograph
    double m_dMV = 0;       // the result, m/s

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    Ballistics* m_pBallistics;
    QLineEdit* m_pDistance;
    QLineEdit* m_pVelocity;
};

class VelocityViaDrop : public CTwoDropsDialog
{
    Q_OBJECT
public:
    VelocityViaDrop(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dMV = 0; // the result, m/s

protected:
    void OnOK() override;
};
