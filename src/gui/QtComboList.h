#pragma once
// The independent-variable box of the bars: a drop-down list that keeps its items sorted,
// as the bars' list boxes do, and carries each entry's list index as item data.

#include "document/IndependentVariableList.h"

#include <QComboBox>

class CQtComboList : public ComboList
{
public:
    explicit CQtComboList(QComboBox* pCombo) : m_pCombo(pCombo) {}

    bool AddItem(const char* szText, int iData) override;
    void SelectText(const char* szText) override;
    int GetSelectedData() const override;

private:
    QComboBox* m_pCombo;
};
