#pragma once
// Driving the record dialogs and calculators in tests: find controls by object name, type
// into edits as the user does, click buttons, choose box entries, and answer the calculators
// that a dialog opens modally.

#include "gui/dialogs/ExchangeDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

template <class W = QLineEdit> W* Find(QWidget* pDialog, const char* pszName)
{
    W* p = pDialog->findChild<W*>(QString::fromLatin1(pszName));
    EXPECT_NE(p, nullptr) << pszName;
    return p;
}

// Replaces the edit's text in one user edit, as a paste does.
inline void Type(QWidget* pDialog, const char* pszEdit, const QString& text)
{
    QLineEdit* p = Find(pDialog, pszEdit);
    p->setText(text);
    emit p->textEdited(text);
}

inline QString Text(QWidget* pDialog, const char* pszEdit)
{
    return Find(pDialog, pszEdit)->text();
}

inline void Click(QWidget* pDialog, const char* pszButton)
{
    Find<QAbstractButton>(pDialog, pszButton)->click();
}

inline QStringList Entries(const QComboBox* pBox)
{
    QStringList out;
    for (int i = 0; i < pBox->count(); ++i)
        out << pBox->itemText(i);
    return out;
}

inline QStringList Lines(const QListWidget* pList)
{
    QStringList out;
    for (int i = 0; i < pList->count(); ++i)
        out << pList->item(i)->text();
    return out;
}

// Chooses entry i of a box as the user does (the dialogs react to user choices only).
inline void Choose(QComboBox* pBox, int i)
{
    pBox->setCurrentIndex(i);
    emit pBox->activated(i);
}

inline void Choose(QComboBox* pBox, const QString& text)
{
    Choose(pBox, pBox->findText(text));
}

// Answers every dialog opened modally while it lives; the function drives the dialog and
// returns its result (QDialog::Accepted after clicking OK, or kDialogFailed).
class ModalScript
{
public:
    explicit ModalScript(std::function<int(CExchangeDialog&)> fn)
    {
        m_previous = CExchangeDialog::SetModalRunner(
            [this, fn](CExchangeDialog& dlg)
            {
                ++opened;
                return fn(dlg);
            });
    }
    ~ModalScript() { CExchangeDialog::SetModalRunner(m_previous); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    int opened = 0;

private:
    CExchangeDialog::ModalRunner m_previous;
};

// Clicks OK and reports how the dialog ended.
inline int PressOK(CExchangeDialog& dlg)
{
    Click(&dlg, "buttonOK");
    return dlg.result();
}
