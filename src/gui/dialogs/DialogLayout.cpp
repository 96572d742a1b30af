#include "gui/dialogs/DialogLayout.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
QLabel* MakeLabel(QWidget* pParent, const char* pszLabel, QLineEdit* pEdit)
{
    auto* pLabel = new QLabel(QString::fromLatin1(pszLabel), pParent);
    pLabel->setBuddy(pEdit);
    return pLabel;
}
} // namespace

QLineEdit* AddEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumn,
                   const char* pszLabel, const char* pszName)
{
    auto* pEdit = new QLineEdit;
    QLabel* pLabel = MakeLabel(pParent, pszLabel, pEdit);
    pEdit->setParent(pParent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    // Room for a 15-digit value with its sign and point without scrolling.
    pEdit->setFixedWidth(pEdit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 17 + 12);
    pGrid->addWidget(pLabel, iRow, iColumn, Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addWidget(pEdit, iRow, iColumn + 1, Qt::AlignLeft | Qt::AlignVCenter);
    return pEdit;
}

QLineEdit* AddTextEdit(QWidget* pParent, QGridLayout* pGrid, int iRow, int iColumns,
                       const char* pszLabel, const char* pszName)
{
    auto* pEdit = new QLineEdit;
    QLabel* pLabel = MakeLabel(pParent, pszLabel, pEdit);
    pEdit->setParent(pParent);
    pEdit->setObjectName(QString::fromLatin1(pszName));
    // Room for a name of 40 characters.
    pEdit->setMinimumWidth(pEdit->fontMetrics().averageCharWidth() * 40 + 12);
    pGrid->addWidget(pLabel, iRow, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pGrid->addWidget(pEdit, iRow, 1, 1, iColumns - 1);
    return pEdit;
}

QPushButton* MakeButton(QWidget* pParent, const char* pszText, const char* pszName)
{
    auto* pButton = new QPushButton(QString::fromLatin1(pszText), pParent);
    pButton->setObjectName(QString::fromLatin1(pszName));
    pButton->setAutoDefault(false);
    return pButton;
}
