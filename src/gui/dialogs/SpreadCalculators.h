#pragma once
// The three calculators that collect a list of measurements and reduce it to the statistics a
// cartridge carries: the muzzle-velocity spread from chronograph readings, and the accuracy
// angle from shot coordinates or from group sizes. The list box text is the only storage of
// the measurements. The caller reads the results after OK, and only when m_bValid is set.

#include "gui/dialogs/ExchangeDialog.h"

#include <string>
#include <vector>

class Ballistics;
class QCheckBox;
class QLineEdit;
class QListWidget;

// Shared by the three: the measurement list with its Add and Delete buttons.
class CListCalculator : public CExchangeDialog
{
    Q_OBJECT
public:
    CListCalculator(Ballistics* pBallistics, Ui& ui, QWidget* pParent);

    bool m_bValid = false; // set only when OK computed results

    // The lines of the measurement list, top to bottom.
    std::vector<std::string> Lines() const;

protected:
    // Stores the fields and appends the line of the current values.
    void OnAdd();
    // Removes the selected line; nothing when no line is selected.
    void OnDelete();
    virtual std::string FormatLine() const = 0;
    // Where the focus goes after Add and Delete; none keeps it where it is.
    virtual QWidget* NextEntry() const { return nullptr; }
    void FocusNextEntry();

    Ballistics* m_pBallistics;
    QListWidget* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pDelete;
};

class MVSDevCalc : public CListCalculator
{
    Q_OBJECT
public:
    MVSDevCalc(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dVelocity = 0; // ft/s
    double m_dDistance = 0; // feet from the muzzle to the chronograph
    bool m_bUpdateMV = true;

    double m_dSDev = 0;   // m/s
    double m_dMeanMV = 0; // m/s, left 0 unless "Update MV" was checked

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;
    std::string FormatLine() const override;

private:
    QLineEdit* m_pDistance;
    QLineEdit* m_pVelocity;
    QCheckBox* m_pUpdateMV;
};

class CCalcAcc : public CListCalculator
{
    Q_OBJECT
public:
    CCalcAcc(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dDistance = 0; // feet from the muzzle to the chronograph
    double m_dVelocity = 0; // ft/s; the launcher puts the cartridge's muzzle velocity here
    double m_dX = 0;        // inches, point of aim (0, 0)
    double m_dY = 0;
    double m_dRange = 100; // yards to the target
    bool m_bUpdateMV = true;
    bool m_bUpdateSDev = true;

    double m_dMeanMV = 0;   // m/s, when m_bUpdateMV
    double m_dSDev = 0;     // m/s, when m_bUpdateSDev
    double m_dAccuracy = 0; // radians

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;
    std::string FormatLine() const override;
    QWidget* NextEntry() const override;

private:
    QLineEdit* m_pDistance;
    QLineEdit* m_pRange;
    QLineEdit* m_pX;
    QLineEdit* m_pY;
    QLineEdit* m_pVelocity;
    QCheckBox* m_pUpdateMV;
    QCheckBox* m_pUpdateSDev;
};

class CCalcAccGroups : public CListCalculator
{
    Q_OBJECT
public:
    CCalcAccGroups(Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    double m_dRange = 100; // yards to the target
    double m_dSize = 0;    // inches
    int m_iShots = 5;      // shots per group, for every line

    double m_dMeanAngle = 0; // radians

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;
    std::string FormatLine() const override;
    QWidget* NextEntry() const override;

private:
    QLineEdit* m_pShots;
    QLineEdit* m_pRange;
    QLineEdit* m_pSize;
};
