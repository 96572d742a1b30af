#include "gui/FieldExchange.h"

#include "gui/QtText.h"
#include "platform/FieldText.h"
#include "platform/NumberText.h"
#include "tlmath/WindClock.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
// What a field showed last and the exact value behind it, and the text last checked in it.
constexpr const char* kShownText = "kivraShownText";
constexpr const char* kShownValue = "kivraShownValue";
constexpr const char* kCheckedText = "kivraCheckedText";
// The stored value behind a field shown in other units than it is stored in.
constexpr const char* kStoredValue = "kivraStoredValue";

std::string Between(const char* pszFormat, const QString& lo, const QString& hi)
{
    return FromQ(QString::fromLatin1(pszFormat).arg(lo, hi));
}

void SetShown(QLineEdit* pEdit, const QString& text, const QVariant& value)
{
    pEdit->setProperty(kShownText, text);
    pEdit->setProperty(kShownValue, value);
    pEdit->setProperty(kCheckedText, text);
    pEdit->setProperty(kStoredValue, QVariant());
}

// Setting a text leaves the caret at its end, so a field narrower than its text would scroll
// to the last digits: 7.87401574803150 would read as "74803150". Show every value from its
// first character.
void ShowText(QLineEdit* pEdit, const QString& text)
{
    pEdit->setText(text);
    pEdit->setCursorPosition(0);
}

bool IsUnchanged(const QLineEdit* pEdit)
{
    const QVariant shown = pEdit->property(kShownText);
    return shown.isValid() && shown.toString() == pEdit->text();
}
} // namespace

CFieldExchange::CFieldExchange(bool bStore, MessageSink fnMessage)
    : m_bStore(bStore), m_fnMessage(std::move(fnMessage))
{
}

CFieldExchange CFieldExchange::CheckOnly(QWidget* pControl, MessageSink fnMessage)
{
    CFieldExchange dx(false, std::move(fnMessage));
    dx.m_pOnly = pControl;
    return dx;
}

QString CFieldExchange::FormatNumber(double dValue, int iDigits)
{
    return QString::fromStdString(
        FormatFieldValue(dValue, FieldPrecision::Significant(iDigits > 0 ? iDigits : 15)));
}

QString CFieldExchange::FormatInteger(int iValue)
{
    return QString::fromStdString(::FormatInteger(iValue));
}

bool CFieldExchange::ParseNumber(const QString& text, double& dValue)
{
    // One number and nothing else: "1,5", "300yd" or "0x1F4" are no number of a field.
    return ::ParseNumber(FromQ(text), dValue);
}

bool CFieldExchange::ParseInteger(const QString& text, int& iValue)
{
    long long l = 0;
    if (!::ParseInteger(FromQ(text), l) || l < INT_MIN || l > INT_MAX)
        return false;
    iValue = static_cast<int>(l);
    return true;
}

void CFieldExchange::ShowNumber(QLineEdit* pEdit, double dValue, int iDigits, double dOther)
{
    const QString text = QString::fromStdString(
        FormatFieldValue(dValue, FieldPrecision::Significant(iDigits > 0 ? iDigits : 15), dOther));
    ShowText(pEdit, text);
    SetShown(pEdit, text, dValue);
}

namespace
{
bool Converts(std::optional<DisplayQuantity> q, UnitSystem units)
{
    return q && units != UnitSystem::Customary;
}

// The significant digits of a field's limits in other units than the stored ones: those of its
// values, a few more for fields that name none.
int LimitDigits(int iDigits)
{
    return iDigits > 0 ? iDigits : 6;
}

UnitSystem OtherSystem(UnitSystem units)
{
    return units == UnitSystem::Metric ? UnitSystem::Customary : UnitSystem::Metric;
}

// A value of quantity q shown in units (dShown), whose customary value is dCustomary, as its
// field shows it: as typed in the system that needs the fewer digits for it, else to the
// decimals of its unit.
QString ShownText(double dShown, double dCustomary, DisplayQuantity q, UnitSystem units)
{
    const double dOther = CustomaryToShown(q, dCustomary, OtherSystem(units));
    return QString::fromStdString(FormatFieldValue(
        dShown, FieldPrecision::Decimals(DisplayUnitOf(q, units).iFieldDecimals), dOther));
}

// Shows such a value; the field then stands for dCustomary exactly.
void ShowConverted(QLineEdit* pEdit, double dShown, double dCustomary, DisplayQuantity q,
                   UnitSystem units)
{
    const QString text = ShownText(dShown, dCustomary, q, units);
    ShowText(pEdit, text);
    SetShown(pEdit, text, dShown);
    pEdit->setProperty(kStoredValue, dCustomary);
}
} // namespace

QString CFieldExchange::FormatShown(double dValue, std::optional<DisplayQuantity> q,
                                    UnitSystem units, int iDigits)
{
    if (!q)
        return FormatNumber(dValue, iDigits);
    return ShownText(CustomaryToShown(*q, dValue, units), dValue, *q, units);
}

QString CFieldExchange::FormatLimit(double dLimit, std::optional<DisplayQuantity> q,
                                    UnitSystem units, int iDigits)
{
    if (!Converts(q, units))
        return FormatNumber(dLimit);
    return FormatNumber(CustomaryToShown(*q, dLimit, units), LimitDigits(iDigits));
}

void CFieldExchange::ShowNumber(QLineEdit* pEdit, double dValue, std::optional<DisplayQuantity> q,
                                UnitSystem units, int iDigits)
{
    if (!q)
    {
        ShowNumber(pEdit, dValue, iDigits);
        return;
    }
    ShowConverted(pEdit, CustomaryToShown(*q, dValue, units), dValue, *q, units);
}

std::optional<double> CFieldExchange::ShownValue(const QLineEdit* pEdit)
{
    bool bOk = false;
    const double d = pEdit->property(kShownValue).toDouble(&bOk);
    return bOk ? std::optional<double>(d) : std::nullopt;
}

bool CFieldExchange::ShowsItsValue(const QLineEdit* pEdit)
{
    return IsUnchanged(pEdit);
}

bool CFieldExchange::IsEditedSinceCheck(const QLineEdit* pEdit)
{
    const QVariant checked = pEdit->property(kCheckedText);
    return !checked.isValid() || checked.toString() != pEdit->text();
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
    // A check-only exchange has stored nothing, so the dialog's own checks have nothing new
    // to judge.
    if (m_bFailed || IsCheckOnly())
        return false;
    return Stop(pControl, sMessage);
}

bool CFieldExchange::ReadNumber(QLineEdit* pEdit, double& d)
{
    pEdit->setProperty(kCheckedText, pEdit->text());
    if (IsUnchanged(pEdit))
    {
        bool bOk = false;
        const double dShown = pEdit->property(kShownValue).toDouble(&bOk);
        if (bOk)
        {
            d = dShown;
            return true;
        }
    }
    return ParseNumber(pEdit->text(), d);
}

void CFieldExchange::ClockToDegrees(QLineEdit* pEdit, int iDigits)
{
    double dDegrees = 0;
    if (m_bStore && !m_bFailed && !Skips(pEdit) &&
        ParseWindClock(pEdit->text().toStdString(), dDegrees))
        pEdit->setText(FormatNumber(dDegrees, iDigits));
}

void CFieldExchange::Committed(QLineEdit* pEdit, double d, int iDigits)
{
    if (IsCheckOnly() || IsUnchanged(pEdit))
        return;
    ShowNumber(pEdit, d, iDigits);
}

bool CFieldExchange::Number(QLineEdit* pEdit, double& dValue)
{
    return Number(pEdit, dValue, -HUGE_VAL, HUGE_VAL, 0);
}

bool CFieldExchange::Number(QLineEdit* pEdit, double& dValue, double dMin, double dMax, int iDigits)
{
    if (m_bFailed || Skips(pEdit))
        return !m_bFailed;
    if (!m_bStore && !IsCheckOnly())
    {
        ShowNumber(pEdit, dValue, iDigits);
        return true;
    }
    // A refused value does not reach the dialog's value: a commit that follows a failed
    // store must not hand an out-of-range number on.
    double d = dValue;
    if (!ReadNumber(pEdit, d))
        return Stop(pEdit, "Please enter a number.");
    if (d < dMin || d > dMax)
        return Stop(pEdit, Between("Please enter a number between %1 and %2.", FormatNumber(dMin),
                                   FormatNumber(dMax)));
    Committed(pEdit, d, iDigits);
    if (!IsCheckOnly())
        dValue = d;
    return true;
}

bool CFieldExchange::Number(QLineEdit* pEdit, double& dValue, std::optional<DisplayQuantity> q,
                            double dMin, double dMax, int iDigits)
{
    if (!q)
        return Number(pEdit, dValue, dMin, dMax, iDigits);
    return QuantityNumber(pEdit, dValue, *q, dMin, dMax, iDigits);
}

bool CFieldExchange::QuantityNumber(QLineEdit* pEdit, double& dValue, DisplayQuantity q,
                                    double dMin, double dMax, int iDigits)
{
    if (m_bFailed || Skips(pEdit))
        return !m_bFailed;
    if (!m_bStore && !IsCheckOnly())
    {
        ShowNumber(pEdit, dValue, q, m_units, iDigits);
        return true;
    }
    // The limits as the user reads them.
    const QString lo = FormatLimit(dMin, q, m_units, iDigits);
    const QString hi = FormatLimit(dMax, q, m_units, iDigits);
    const std::string sRange = Between("Please enter a number between %1 and %2.", lo, hi);
    const QVariant stored = pEdit->property(kStoredValue);
    double d = dValue;
    if (IsUnchanged(pEdit) && stored.isValid())
    {
        // The value shown for the eye stands for the stored one.
        pEdit->setProperty(kCheckedText, pEdit->text());
        d = stored.toDouble();
        if (d < dMin || d > dMax)
            return Stop(pEdit, sRange);
    }
    else
    {
        double dShown = 0;
        if (!ReadNumber(pEdit, dShown))
            return Stop(pEdit, "Please enter a number.");
        // A limit as its message names it is accepted; a field without one takes any value.
        double dLo = dMin;
        double dHi = dMax;
        if (std::isfinite(dMin))
            ParseNumber(lo, dLo);
        if (std::isfinite(dMax))
            ParseNumber(hi, dHi);
        if (dShown < dLo || dShown > dHi)
            return Stop(pEdit, sRange);
        d = std::clamp(ShownToCustomary(q, dShown, m_units), dMin, dMax);
        // The value in use shows as typed; the field stands for its stored equivalent.
        if (!IsCheckOnly() && !IsUnchanged(pEdit))
            ShowConverted(pEdit, dShown, d, q, m_units);
    }
    if (!IsCheckOnly())
        dValue = d;
    return true;
}

bool CFieldExchange::Integer(QLineEdit* pEdit, int& iValue)
{
    return Integer(pEdit, iValue, INT_MIN, INT_MAX);
}

bool CFieldExchange::Integer(QLineEdit* pEdit, int& iValue, int iMin, int iMax)
{
    if (m_bFailed || Skips(pEdit))
        return !m_bFailed;
    if (!m_bStore && !IsCheckOnly())
    {
        const QString text = FormatInteger(iValue);
        ShowText(pEdit, text);
        SetShown(pEdit, text, iValue);
        return true;
    }
    pEdit->setProperty(kCheckedText, pEdit->text());
    int i = iValue;
    if (!ParseInteger(pEdit->text(), i))
        return Stop(pEdit, "Please enter an integer.");
    if ((iMin != INT_MIN || iMax != INT_MAX) && (i < iMin || i > iMax))
        return Stop(pEdit, Between("Please enter an integer between %1 and %2.",
                                   FormatInteger(iMin), FormatInteger(iMax)));
    if (IsCheckOnly())
        return true;
    if (!IsUnchanged(pEdit))
    {
        const QString text = FormatInteger(i);
        ShowText(pEdit, text);
        SetShown(pEdit, text, i);
    }
    iValue = i;
    return true;
}

bool CFieldExchange::OptionalNumber(QLineEdit* pEdit, std::optional<double>& value,
                                    std::optional<DisplayQuantity> q, double dMin, double dMax,
                                    int iDigits)
{
    if (m_bFailed || Skips(pEdit))
        return !m_bFailed;
    const bool bShow = !m_bStore && !IsCheckOnly();
    if (bShow ? !value : pEdit->text().trimmed().isEmpty())
    {
        if (bShow)
        {
            ShowText(pEdit, QString());
            SetShown(pEdit, QString(), QVariant());
        }
        pEdit->setProperty(kCheckedText, pEdit->text());
        if (!IsCheckOnly())
            value.reset();
        return true;
    }
    double d = value.value_or(0.0);
    if (!Number(pEdit, d, q, dMin, dMax, iDigits))
        return false;
    if (!IsCheckOnly())
        value = d;
    return true;
}

bool CFieldExchange::Text(QLineEdit* pEdit, std::string& sValue, int iMaxLength)
{
    if (m_bFailed || Skips(pEdit))
        return !m_bFailed;
    if (!m_bStore && !IsCheckOnly())
    {
        ShowText(pEdit, ToQ(sValue));
        pEdit->setProperty(kCheckedText, pEdit->text());
        return true;
    }
    pEdit->setProperty(kCheckedText, pEdit->text());
    // A longer text is refused rather than cut short where the user cannot see it.
    const std::string text = FromQ(pEdit->text());
    if (text.size() > static_cast<std::size_t>(iMaxLength))
        return Stop(
            pEdit,
            FromQ(QString::fromLatin1("Please enter no more than %1 characters.").arg(iMaxLength)));
    if (!IsCheckOnly())
        sValue = text;
    return true;
}

bool CFieldExchange::Check(QAbstractButton* pButton, bool& bValue)
{
    if (m_bFailed || Skips(pButton))
        return !m_bFailed;
    if (IsCheckOnly())
        return true;
    if (m_bStore)
        bValue = pButton->isChecked();
    else
        pButton->setChecked(bValue);
    return true;
}
