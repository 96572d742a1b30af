#include "gui/FieldExchange.h"

#include "document/Variable.h"
#include "gui/QtText.h"
#include "platform/NumberText.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
std::string Between(const char* pszFormat, const QString& lo, const QString& hi)
{
    return FromQ(QString::fromLatin1(pszFormat).arg(lo, hi));
}
} // namespace

CFieldExchange::CFieldExchange(bool bStore, MessageSink fnMessage)
    : m_bStore(bStore), m_fnMessage(std::move(fnMessage))
{
}

QString CFieldExchange::FormatNumber(double dValue)
{
    return QString::fromLatin1(::FormatNumber("%.15g", dValue).c_str());
}

QString CFieldExchange::FormatInteger(int iValue)
{
    return QString::fromLatin1(::FormatInteger(iValue).c_str());
}

bool CFieldExchange::ParseNumber(const QString& text, double& dValue)
{
    // Read as strtod reads: blanks before the number, anything after it ignored.
    const std::string s = FromQ(text);
    const char* p = s.c_str();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    double d = 0;
    if (!ScanNumber(p, d))
        return false;
    // "nan", "inf" and values beyond the double range read as numbers for scanf, but no
    // field of this program can hold them: they would poison every computation after it.
    if (!std::isfinite(d))
        return false;
    dValue = d;
    return true;
}

bool CFieldExchange::ParseInteger(const QString& text, int& iValue)
{
    const std::string s = FromQ(text);
    const char* p = s.c_str();
    char* pEnd = nullptr;
    errno = 0;
    const long l = std::strtol(p, &pEnd, 10);
    if (pEnd == p || errno == ERANGE || l < INT_MIN || l > INT_MAX)
        return false;
    iValue = static_cast<int>(l);
    return true;
}

bool CFieldExchange::Stop(QWidget* pControl, const std::string& sMessage)
{
    m_bFailed = true;
    if (m_fnMessage)
        m_fnMessage(sMessage);
    if (pControl)
    {
        pControl->setFocus(Qt::OtherFocusReason);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
            pEdit->selectAll();
    }
    return false;
}

bool CFieldExchange::Fail(QWidget* pControl, const std::string& sMessage)
{
    if (m_bFailed)
        return false;
    return Stop(pControl, sMessage);
}

namespace
{
// Setting a text leaves the caret at its end, so a field narrower than its text would scroll
// to the last digits: 7.87401574803150 would read as "74803150". Show every value from its
// first character.
void ShowText(QLineEdit* pEdit, const QString& text)
{
    pEdit->setText(text);
    pEdit->setCursorPosition(0);
}
} // namespace

bool CFieldExchange::Number(QLineEdit* pEdit, double& dValue)
{
    if (m_bFailed)
        return false;
    if (!m_bStore)
    {
        ShowText(pEdit, FormatNumber(dValue));
        return true;
    }
    double d = 0;
    if (!ParseNumber(pEdit->text(), d))
        return Stop(pEdit, "Please enter a number.");
    dValue = d;
    return true;
}

bool CFieldExchange::Number(QLineEdit* pEdit, double& dValue, double dMin, double dMax)
{
    if (m_bFailed || !m_bStore)
        return Number(pEdit, dValue);
    // A refused value does not reach the dialog's value: a commit that follows a failed
    // store must not hand an out-of-range number on.
    double d = dValue;
    if (!Number(pEdit, d))
        return false;
    if (d < dMin || d > dMax)
        return Stop(pEdit, Between("Please enter a number between %1 and %2.", FormatNumber(dMin),
                                   FormatNumber(dMax)));
    dValue = d;
    return true;
}

bool CFieldExchange::Integer(QLineEdit* pEdit, int& iValue)
{
    if (m_bFailed)
        return false;
    if (!m_bStore)
    {
        ShowText(pEdit, FormatInteger(iValue));
        return true;
    }
    int i = 0;
    if (!ParseInteger(pEdit->text(), i))
        return Stop(pEdit, "Please enter an integer.");
    iValue = i;
    return true;
}

bool CFieldExchange::Integer(QLineEdit* pEdit, int& iValue, int iMin, int iMax)
{
    if (m_bFailed || !m_bStore)
        return Integer(pEdit, iValue);
    int i = iValue;
    if (!Integer(pEdit, i))
        return false;
    if (i < iMin || i > iMax)
        return Stop(pEdit, Between("Please enter an integer between %1 and %2.",
                                   FormatInteger(iMin), FormatInteger(iMax)));
    iValue = i;
    return true;
}

bool CFieldExchange::Text(QLineEdit* pEdit, std::string& sValue, int iMaxLength)
{
    if (m_bFailed)
        return false;
    if (!m_bStore)
    {
        pEdit->setMaxLength(iMaxLength);
        ShowText(pEdit, ToQ(sValue));
        return true;
    }
    const QString text = pEdit->text();
    if (text.size() > iMaxLength)
        return Stop(
            pEdit,
            FromQ(QString::fromLatin1("Please enter no more than %1 characters.").arg(iMaxLength)));
    sValue = FromQ(text);
    return true;
}

bool CFieldExchange::Check(QAbstractButton* pButton, bool& bValue)
{
    if (m_bFailed)
        return false;
    if (m_bStore)
        bValue = pButton->isChecked();
    else
        pButton->setChecked(bValue);
    return true;
}
