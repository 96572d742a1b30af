#pragma once
// The two-way exchange between a dialog's own values and its controls, shared by the dialog
// bars and the record dialogs.
//
// A dialog writes one exchange routine that names its fields in order; the same routine runs
// in both directions. Showing writes each value into its control (numbers as "%.*g" with 15
// significant digits, integers as "%d", text unchanged with the control limited to the field's
// length). Storing reads the controls in the same order and checks each one; the first field
// that fails shows its message, takes the focus and stops the exchange: the fields before it
// keep their new values, those after it are not read, and every later call of this exchange
// does nothing and reports failure.

#include <QString>

#include <functional>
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

    bool IsStore() const { return m_bStore; }
    // False once a field has stopped the exchange.
    bool Ok() const { return !m_bFailed; }

    // A number in the unit shown, without or with an inclusive range.
    bool Number(QLineEdit* pEdit, double& dValue);
    bool Number(QLineEdit* pEdit, double& dValue, double dMin, double dMax);
    // An integer, without or with an inclusive range.
    bool Integer(QLineEdit* pEdit, int& iValue);
    bool Integer(QLineEdit* pEdit, int& iValue, int iMin, int iMax);
    // Text of at most iMaxLength characters.
    bool Text(QLineEdit* pEdit, std::string& sValue, int iMaxLength);
    // A check box or radio button.
    bool Check(QAbstractButton* pButton, bool& bValue);

    // Stops the exchange from a dialog's own check: shows the message and focuses the control.
    bool Fail(QWidget* pControl, const std::string& sMessage);

    // The exchange's number and integer texts, shared with code that fills controls directly.
    static QString FormatNumber(double dValue);
    static QString FormatInteger(int iValue);
    // "%lf" reading in the "C" locale; false unless the text starts with a finite number.
    static bool ParseNumber(const QString& text, double& dValue);
    // "%d" reading; false unless the text starts with an integer that fits an int.
    static bool ParseInteger(const QString& text, int& iValue);

private:
    bool Stop(QWidget* pControl, const std::string& sMessage);

    bool m_bStore;
    bool m_bFailed = false;
    MessageSink m_fnMessage;
};
