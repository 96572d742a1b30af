#pragma once
// "Fill Values": the ten values of the table bar from a first value and a step, in the units
// the bar shows (a range card 100 to 1000 by 100 without typing ten numbers).

#include "gui/dialogs/ExchangeDialog.h"

#include <array>

class QLineEdit;

class CFillValues : public CExchangeDialog
{
    Q_OBJECT
public:
    // The quantity's name as the bar shows it ("Range (yds)") and the values to start from.
    CFillValues(const QString& quantity, double dFirst, double dStep, Ui& ui,
                QWidget* pParent = nullptr);

    double m_dFirst;
    double m_dStep;

    // The ten values first, first + step, ... each as the bar shows a typed number (the
    // rounding noise of the additions left out: 0.1 steps give 0.3, not 0.30000000000000004).
    std::array<double, 10> Values() const;

protected:
    void DoDataExchange(CFieldExchange& dx) override;

private:
    QLineEdit* m_pFirst;
    QLineEdit* m_pStep;
};

// The first value and step a fill starts from: 100 by 100 for a range (a card to 1000), else
// the bar's first value and the step between its first two (1 when they are equal).
void DefaultFill(bool bRange, double dColumn0, double dColumn1, double& dFirst, double& dStep);
