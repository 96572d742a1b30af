#pragma once
// The graph bar: the independent variable, its fixed range, and the graphs' start, stop and
// number of points.

#include "gui/ViewBar.h"

class CGraphViewBar : public CIndependentBar
{
    Q_OBJECT
public:
    CGraphViewBar(const BarContext& context, QWidget* pParent);

    void ShowFields() override;

    QLineEdit* StartField() const { return m_pStart; }
    QLineEdit* StopField() const { return m_pStop; }
    QLineEdit* PointsField() const { return m_pPoints; }

protected:
    void CommitField(QLineEdit* pField) override;

private:
    bool Exchange(bool bStore);
    // Exchanges the start or the stop, a value of the entry's quantity.
    bool ExchangeEnd(CFieldExchange& dx, QLineEdit* pEdit, double& dValue);

    QLineEdit* m_pStart = nullptr;
    QLineEdit* m_pStop = nullptr;
    QLineEdit* m_pPoints = nullptr;
    double m_dStart = 0;
    double m_dStop = 0;
    int m_iPoints = 10;
};
