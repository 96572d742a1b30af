#pragma once
// "True to observed drops": the shooter enters up to ten ranges with the correction he dialled
// at each (MOA, mils, or inches | cm at the range) under the document's conditions; Fit shows
// the fitted muzzle velocity and BC scale with the residual at each range before and after,
// and OK hands the fit over. The fit itself is the engine's (engine/Truing.h) and runs on the
// copy of the document's ballistics the dialog is given.

#include "engine/Truing.h"
#include "gui/dialogs/ExchangeDialog.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

class TruingCalc : public CExchangeDialog
{
    Q_OBJECT
public:
    enum class CorrectionUnit
    {
        Moa,
        Mils,
        Inches, // cm in metric
    };

    TruingCalc(const Ballistics* pBallistics, Ui& ui, QWidget* pParent = nullptr);

    // The ranges (yards) and corrections (in the unit chosen) of the rows; rows left blank
    // hold nothing.
    std::optional<double> m_dRange[MAX_TRUING_POINTS];
    std::optional<double> m_dCorrection[MAX_TRUING_POINTS];
    // The fit, once Fit or OK made one.
    TruingResult m_Result;

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    // Stores the fields and fits; false (after the message) when no fit could be made.
    bool Fit();
    void ShowResult();
    // A residual angle at a range (metres) in the unit chosen, as shown.
    QString Residual(double angle, double range) const;
    CorrectionUnit Unit() const;
    TruingFit What() const;

    const Ballistics* m_pBallistics;
    QComboBox* m_pUnit;
    QComboBox* m_pWhat;
    QLineEdit* m_pRange[MAX_TRUING_POINTS];
    QLineEdit* m_pCorrection[MAX_TRUING_POINTS];
    QLabel* m_pResidual[MAX_TRUING_POINTS];
    QLabel* m_pSummary;
    // The points of the last fit, with the row each came from.
    int m_iRow[MAX_TRUING_POINTS] = {};
    TruingPoint m_Points[MAX_TRUING_POINTS] = {};
    int m_nPoints = 0;
};
