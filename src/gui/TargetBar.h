#pragma once
// The target bar. It carries the "View" radios; the target settings join it later.

#include "gui/ViewBar.h"

class CTarViewBar : public CViewBar
{
    Q_OBJECT
public:
    explicit CTarViewBar(QWidget* pParent);

    void ShowFields() override;
    // Reloads the fields that follow the document's firearm, and repaints the view.
    void RefreshFromDocument();

protected:
    void CommitField(QLineEdit*) override {}
};
