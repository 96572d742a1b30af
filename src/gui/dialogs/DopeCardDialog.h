#pragma once
// "Print Dope Card": the ranges of the card (first, step, last, in the document's units) and
// its paper, before the preview shows it.

#include "gui/dialogs/ExchangeDialog.h"
#include "views/DopeCard.h"

class QComboBox;
class QLineEdit;

class DopeCardDialog : public CExchangeDialog
{
    Q_OBJECT
public:
    DopeCardDialog(const DopeCardSettings& settings, Ui& ui, QWidget* pParent = nullptr);

    DopeCardSettings m_settings;

protected:
    void DoDataExchange(CFieldExchange& dx) override;
    void OnOK() override;

private:
    QLineEdit* m_pFirst;
    QLineEdit* m_pStep;
    QLineEdit* m_pLast;
    QComboBox* m_pPaper;
};
