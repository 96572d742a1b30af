#pragma once
// The table bar: the independent variable, its fixed range and the ten column values. The
// value fields fix where the view draws the table's columns.

#include "gui/ViewBar.h"

class QPushButton;

class CTableBar : public CIndependentBar
{
    Q_OBJECT
public:
    CTableBar(const BarContext& context, QWidget* pParent);

    void ShowFields() override;
    // Left edge of value field i (0 to 9) in the bar's coordinates; any other index: field 0.
    int GetColumnLeft(int i) const;

    QLineEdit* ValueField(int i) const { return m_apValue[i]; }
    QPushButton* FillButton() const { return m_pFill; }

protected:
    void CommitField(QLineEdit* pField) override;

private:
    bool Exchange(bool bStore);
    // "Fill...": the ten values from a first value and a step, each committed as if typed.
    void OnFill();

    QLineEdit* m_apValue[10] = {};
    double m_adValues[10] = {};
    QPushButton* m_pFill = nullptr;
};
