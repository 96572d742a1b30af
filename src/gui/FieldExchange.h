#pragma once
// The two-way exchange between a dialog's own values and its controls, shared by the dialog
// bars and the record dialogs.
//
// A dialog writes one exchange routine that names its fields in order; the same routine runs
// in both directions. Showing writes each value into its control: numbers by the one rule of
// platform/FieldText.h (a typed value as typed, any other to the field's precision: the
// decimals of its quantity's unit, or its significant digits, fifteen for fields that name
// none), integers as "%d", text unchanged. Storing reads the controls in the same order and
// checks each one; the first field that fails shows its message, takes the focus and stops
// the exchange: the fields before it keep their new values, those after it are not read, and
// every later call of this exchange does nothing and reports failure.
//
// A number field whose text the user left as it was shown keeps the exact value it showed, so
// rounding for the eye never changes a stored value. A field the user changed shows, once it
// is stored, the value in use in the field's format. A check-only exchange reads one control,
// reports whether it holds a valid value and changes neither the control nor any value.
//
// A number field may name the quantity it holds. Its value and limits are then customary and
// the exchange shows and takes it in the exchange's system of units: a stored value is
// converted and rounded for showing only (a field left as shown stores its value exactly), a
// typed value is converted once to the stored unit, and the limits are checked and named as
// shown, a typed value at a shown limit storing the stored limit itself. Such a field shows a
// value as typed in the system that needs the fewer digits for it, so a value typed in metres
// shows as typed in metres and to the hundredth in yards, however often the user switches.

#include "tlmath/UnitSystem.h"

#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <string>

class QAbstractButton;
class QLineEdit;
class QWidget;

class CFieldExchange
{
public:
    // Shows a validation message; the dialog routes it to the program's message boxes.
    using MessageSink = std::function<void(const std::string&)>;

    CFieldExchange(bool bStore, MessageSink fnMessage);
    // A check-only exchange of one control: the others are passed over.
    static CFieldExchange CheckOnly(QWidget* pControl, MessageSink fnMessage);

    bool IsStore() const { return m_bStore; }
    // The system the quantity fields are shown in; customary unless set.
    void SetUnits(UnitSystem units) { m_units = units; }
    UnitSystem Units() const { return m_units; }
    bool IsCheckOnly() const { return m_pOnly != nullptr; }
    // False once a field has stopped the exchange.
    bool Ok() const { return !m_bFailed; }

    // A number in the unit shown, without or with an inclusive range; iDigits is the number of
    // significant digits shown of a value that was not typed (0: fifteen).
    bool Number(QLineEdit* pEdit, double& dValue);
    bool Number(QLineEdit* pEdit, double& dValue, double dMin, double dMax, int iDigits = 0);
    // A customary value of quantity q with customary limits, shown in the exchange's units to
    // the decimals of q's unit; iDigits then gives only the digits its limits are named with.
    bool Number(QLineEdit* pEdit, double& dValue, std::optional<DisplayQuantity> q, double dMin,
                double dMax, int iDigits = 0);
    // A number field described by its quantity, limits and digits (quantity, dMin, dMax,
    // iDigits).
    // A wind angle in degrees, typed as degrees or as the clock position the wind comes from
    // ("3 o'clock", "10:30"), which the field then shows in degrees.
    template <class Field> bool WindAngle(QLineEdit* pEdit, double& dValue, const Field& f)
    {
        ClockToDegrees(pEdit, f.iDigits);
        return Number(pEdit, dValue, f);
    }
    template <class Field> bool Number(QLineEdit* pEdit, double& dValue, const Field& f)
    {
        return Number(pEdit, dValue, f.quantity, f.dMin, f.dMax, f.iDigits);
    }
    // A number that may be left blank (not given): a blank field stores none, any other text
    // is read as Number reads it.
    template <class Field>
    bool OptionalNumber(QLineEdit* pEdit, std::optional<double>& value, const Field& f)
    {
        return OptionalNumber(pEdit, value, f.quantity, f.dMin, f.dMax, f.iDigits);
    }
    bool OptionalNumber(QLineEdit* pEdit, std::optional<double>& value,
                        std::optional<DisplayQuantity> q, double dMin, double dMax, int iDigits);
    // An integer, without or with an inclusive range.
    bool Integer(QLineEdit* pEdit, int& iValue);
    bool Integer(QLineEdit* pEdit, int& iValue, int iMin, int iMax);
    // Text of at most iMaxLength bytes.
    bool Text(QLineEdit* pEdit, std::string& sValue, int iMaxLength);
    // A check box or radio button.
    bool Check(QAbstractButton* pButton, bool& bValue);

    // Stops the exchange from a dialog's own check: shows the message and focuses the control.
    bool Fail(QWidget* pControl, const std::string& sMessage);

    // The exchange's number and integer texts, shared with code that fills controls directly.
    static QString FormatNumber(double dValue, int iDigits = 0);
    static QString FormatInteger(int iValue);
    // The whole text, blanks around it aside, is one finite number in the "C" notation.
    static bool ParseNumber(const QString& text, double& dValue);
    // The whole text, blanks around it aside, is one integer that fits an int.
    static bool ParseInteger(const QString& text, int& iValue);

    // A customary value of quantity q as a field in units shows it, and a customary limit as the
    // field's messages name it.
    static QString FormatShown(double dValue, std::optional<DisplayQuantity> q, UnitSystem units,
                               int iDigits);
    static QString FormatLimit(double dLimit, std::optional<DisplayQuantity> q, UnitSystem units,
                               int iDigits);
    // Shows a customary value of quantity q in units as the exchange does, outside an exchange;
    // the field then counts as unchanged and stores dValue exactly.
    static void ShowNumber(QLineEdit* pEdit, double dValue, std::optional<DisplayQuantity> q,
                           UnitSystem units, int iDigits);
    // Shows a number as the exchange does, for code that fills a field outside an exchange;
    // the field then counts as unchanged and stores dValue exactly. dOther is the same value
    // in the unit of a field beside it that shows it in another unit (the calibre in inches
    // and in millimetres), so that the field that needs the fewer digits shows it as typed.
    static void ShowNumber(QLineEdit* pEdit, double dValue, int iDigits = 0,
                           double dOther = std::numeric_limits<double>::quiet_NaN());
    // The number the edit shows, in the units it shows it in, as the exchange last showed or
    // stored it; none before.
    static std::optional<double> ShownValue(const QLineEdit* pEdit);
    // True when the edit shows the value the exchange last showed or stored in it.
    static bool ShowsItsValue(const QLineEdit* pEdit);
    // True when the edit's text differs from what was last shown or checked in it.
    static bool IsEditedSinceCheck(const QLineEdit* pEdit);

private:
    // True when this exchange passes the control over (a check-only exchange of another).
    bool Skips(const QWidget* pControl) const { return m_pOnly && m_pOnly != pControl; }
    bool Stop(QWidget* pControl, const std::string& sMessage);
    // Reads a number field: the exact value shown when the text is unchanged.
    bool ReadNumber(QLineEdit* pEdit, double& d);
    void ClockToDegrees(QLineEdit* pEdit, int iDigits);
    // After a successful store of a number the user typed: the value in use, in its format.
    void Committed(QLineEdit* pEdit, double d, int iDigits);

    // Number with a quantity, shown in the exchange's units and stored customary.
    bool QuantityNumber(QLineEdit* pEdit, double& dValue, DisplayQuantity q, double dMin,
                        double dMax, int iDigits);

    bool m_bStore;
    bool m_bFailed = false;
    UnitSystem m_units = UnitSystem::Customary;
    MessageSink m_fnMessage;
    QWidget* m_pOnly = nullptr;
};
