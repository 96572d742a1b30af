/*
 * Keeps a combo box sorted as items arrive, and finds entries by text or returned number,
 * independent of their row.
 */
#include "gui/QtComboList.h"

#include "gui/QtText.h"

bool CQtComboList::AddItem(const char* szText, int iData)
{
    const QString text = ToQ(szText);
    // Sorted without regard to case, like the classic sorted list box.
    int i = 0;
    // Equal texts are passed over, so duplicates keep their order of arrival.
    while (i < m_pCombo->count() &&
           QString::compare(m_pCombo->itemText(i), text, Qt::CaseInsensitive) <= 0)
        ++i;
    m_pCombo->insertItem(i, text, iData);
    return true;
}

void CQtComboList::SelectText(const char* szText)
{
    const int i = m_pCombo->findText(ToQ(szText), Qt::MatchExactly);
    if (i >= 0)
        m_pCombo->setCurrentIndex(i);
}

int CQtComboList::GetSelectedData() const
{
    // -1 covers both no selection and non-numeric data.
    if (m_pCombo->currentIndex() < 0)
        return -1;
    bool bOk = false;
    const int i = m_pCombo->currentData().toInt(&bOk);
    return bOk ? i : -1;
}
