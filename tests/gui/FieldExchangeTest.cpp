/*
 * Checks how CFieldExchange moves values between edit fields or check boxes and a dialog's
 * variables. Its first constructor argument sets the direction: false writes the variable into the
 * field, true reads the field back into the variable. Form supplies live fields and gathers the
 * messages of a storing exchange, so a test can compare return value, variable and message
 * together. A refused field returns false, leaves its variable alone and stops that exchange,
 * which is why a check that follows a refusal starts a new one.
 */
#include "gui/FieldExchange.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
struct Form
{
    Form()
    {
        window.resize(200, 200);
        for (auto*& p : edits)
            p = new QLineEdit(&window);
        window.show();
        // A widget has the keyboard focus only while its window is active, so the focus check
        // after a refused field depends on this call.
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    // The window is the parent of these fields and deletes them, so Form needs no destructor.
    QLineEdit* edits[3] = {};
    std::vector<std::string> messages;
    CFieldExchange Store()
    {
        // The callback holds this Form's address, so the Form must outlive the exchange and stay
        // where it is.
        return CFieldExchange(true, [this](const std::string& s) { messages.push_back(s); });
    }
};
} // namespace

TEST(FieldExchange, ShowsNumbersWithFifteenDigitsAndIntegersPlain)
{
    Form f;
    double a = 0.1, b = 1.0 / 3.0;
    int n = -42;
    CFieldExchange dx(false, nullptr);
    // 0.1 has no exact binary form: seventeen digits would show 0.10000000000000001, fifteen show
    // 0.1.
    dx.Number(f.edits[0], a);
    dx.Number(f.edits[1], b, 0, 1);
    dx.Integer(f.edits[2], n);
    EXPECT_EQ(f.edits[0]->text(), "0.1");
    EXPECT_EQ(f.edits[1]->text(), "0.333333333333333");
    EXPECT_EQ(f.edits[2]->text(), "-42");
    // A narrow field shows a long value from its first digit, not scrolled to its tail.
    for (QLineEdit* pEdit : f.edits)
        EXPECT_EQ(pEdit->cursorPosition(), 0);
}

// A field holds one number or nothing: trailing units, a decimal comma, hexadecimal and
// anything that is not finite are refused; blanks around the number are allowed.
TEST(FieldExchange, StoreTakesOneWholeNumberAndRefusesEverythingElse)
{
    struct Case
    {
        const char* text;
        bool accepted;
        double value;
    };
    const Case cases[] = {
        {"150", true, 150},     {"  2.5e2 ", true, 250}, {"12abc", false, 0},
        {"-0.75", true, -0.75}, {"", false, 0},          {"abc", false, 0},
        {"nan", false, 0},      {"inf", false, 0},       {"-INFINITY", false, 0},
        {"1e999", false, 0},    {"1,5", false, 0},       {"300yd", false, 0},
        {"0x1F4", false, 0},    {"1.5.3", false, 0},     {"   ", false, 0},
    };
    for (const Case& c : cases)
    {
        Form f;
        // No accepted case has the value 7, so finding 7 afterwards proves that a refused field
        // wrote nothing.
        double d = 7;
        f.edits[0]->setText(c.text);
        CFieldExchange dx = f.Store();
        EXPECT_EQ(dx.Number(f.edits[0], d), c.accepted) << c.text;
        if (c.accepted)
        {
            EXPECT_EQ(d, c.value) << c.text;
            EXPECT_TRUE(f.messages.empty()) << c.text;
        }
        else
        {
            EXPECT_EQ(d, 7) << c.text;
            // ASSERT ends the test here when there is no message, before messages[0] would read an
            // empty vector.
            ASSERT_EQ(f.messages.size(), 1u) << c.text;
            EXPECT_EQ(f.messages[0], "Please enter a number.") << c.text;
        }
    }
}

TEST(FieldExchange, RangeAndLengthMessages)
{
    struct Case
    {
        const char* text;
        int kind; // 0 number 0.1..10000, 1 integer 2..100, 2 text of 5, 3 plain integer
        // Null when the text is to be accepted.
        const char* message;
    };
    // Both limits belong to the range: 0.1, 10000 and 100 pass while 1 and 101 do not. Text that
    // is no integer gets the plain message even where a range is set, as does 99999999999, which
    // is too large for a 32-bit int.
    const Case cases[] = {
        {"0.05", 0, "Please enter a number between 0.1 and 10000."},
        {"10000", 0, nullptr},
        {"0.1", 0, nullptr},
        {"1", 1, "Please enter an integer between 2 and 100."},
        {"101", 1, "Please enter an integer between 2 and 100."},
        {"100", 1, nullptr},
        {"x", 1, "Please enter an integer."},
        {"99999999999", 3, "Please enter an integer."},
        {"2.5", 1, "Please enter an integer."},
        {"10 shots", 1, "Please enter an integer."},
        {" 7 ", 1, nullptr},
        {"123456", 2, "Please enter no more than 5 characters."},
        {"12345", 2, nullptr},
    };
    for (const Case& c : cases)
    {
        Form f;
        f.edits[0]->setText(c.text);
        CFieldExchange dx = f.Store();
        double d = 0;
        int i = 0;
        std::string s;
        bool ok = false;
        switch (c.kind)
        {
        case 0:
            ok = dx.Number(f.edits[0], d, 0.1, 10000);
            break;
        case 1:
            ok = dx.Integer(f.edits[0], i, 2, 100);
            break;
        case 2:
            ok = dx.Text(f.edits[0], s, 5);
            break;
        default:
            ok = dx.Integer(f.edits[0], i);
            break;
        }
        EXPECT_EQ(ok, c.message == nullptr) << c.text;
        if (c.message)
        {
            ASSERT_EQ(f.messages.size(), 1u) << c.text;
            EXPECT_EQ(f.messages[0], c.message);
        }
    }
}

TEST(FieldExchange, StopKeepsEarlierValuesSkipsLaterOnesAndFocusesTheField)
{
    Form f;
    f.edits[0]->setText("1");
    f.edits[1]->setText("junk");
    f.edits[2]->setText("3");
    // The focus starts on the third field, so finding it on the second shows that the refusal
    // moved it.
    f.edits[2]->setFocus();
    double a = 0, b = 0, c = 0;
    CFieldExchange dx = f.Store();
    dx.Number(f.edits[0], a);
    dx.Number(f.edits[1], b);
    // The text 3 is valid, yet c stays 0 because the exchange stopped at the field before.
    dx.Number(f.edits[2], c);
    EXPECT_FALSE(dx.Ok());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(f.messages.size(), 1u);
    EXPECT_TRUE(f.edits[1]->hasFocus());
    // Once stopped, an exchange reports no further failure: Fail still returns false, but the
    // count stays at one message.
    EXPECT_FALSE(dx.Fail(f.edits[2], "second message"));
    EXPECT_EQ(f.messages.size(), 1u);
}

TEST(FieldExchange, TextIsNeverCutShortAndChecksMoveBothWays)
{
    Form f;
    std::string name = "Target rifle";
    CFieldExchange show(false, nullptr);
    show.Text(f.edits[0], name, 40);
    EXPECT_EQ(f.edits[0]->text(), "Target rifle");
    // A pasted name too long stays whole in the field, to be refused with a message.
    const QString pasted(41, QLatin1Char('x'));
    f.edits[0]->setText(pasted);
    // A maximum length of 40 set on the field by the showing exchange would make setText drop the
    // 41st character, and the refusal below would never happen.
    EXPECT_EQ(f.edits[0]->text(), pasted);
    CFieldExchange dx = f.Store();
    EXPECT_FALSE(dx.Text(f.edits[0], name, 40));
    EXPECT_EQ(name, "Target rifle");
    EXPECT_EQ(f.messages, std::vector<std::string>{"Please enter no more than 40 characters."});

    // Declared after the form, the box is destroyed first and leaves its parent's list of
    // children, so the window does not delete an object on the stack.
    QCheckBox box(&f.window);
    bool b = true;
    show.Check(&box, b);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    // dx has already stopped on the refused name, so the box is read through a new exchange.
    CFieldExchange store = f.Store();
    store.Check(&box, b);
    EXPECT_FALSE(b);
}

// Both texts parse as numbers, so the variables keep 10 and 100 only if the range is checked
// before anything is assigned.
TEST(FieldExchange, AValueOutsideItsRangeDoesNotReachTheDialogsValue)
{
    Form f;
    f.edits[0]->setText("1");
    f.edits[1]->setText("20000");
    int iPoints = 10;
    double dRange = 100;
    CFieldExchange dx = f.Store();
    EXPECT_FALSE(dx.Integer(f.edits[0], iPoints, 2, 100));
    EXPECT_EQ(iPoints, 10);
    CFieldExchange dx2 = f.Store();
    EXPECT_FALSE(dx2.Number(f.edits[1], dRange, 0.1, 10000));
    EXPECT_EQ(dRange, 100);
}

TEST(FieldExchange, NumbersShowWithTheFieldsDigitsAndKeepTheirValueWhenUntouched)
{
    struct Case
    {
        double value;
        int digits;
        const char* shown;
    };
    // The digits are significant ones and round only long values: 0.456695556640625 at 4 shows
    // 0.4567, while the short 0.8604 at 3 stays whole. Whole-number places are not lost either, as
    // 200000 at 4 shows in full, and 0 digits gives the fifteen-digit form.
    const Case cases[] = {
        {59.0000000000001, 4, "59"},
        {32.1740485564304, 5, "32.174"},
        {0.456695556640625, 4, "0.4567"},
        {2599.07539748144, 4, "2599"},
        {6.12297771234567, 4, "6.123"},
        // As typed, whatever the field's digits.
        {0.8604, 3, "0.8604"},
        {12.3456, 3, "12.3456"},
        {9.87654, 3, "9.87654"},
        {1.2345, 3, "1.2345"},
        {12.345, 3, "12.345"},
        {0.1 + 0.2, 3, "0.3"}, // without the noise of the sum
        {200000, 4, "200000"},
        {-12.5, 4, "-12.5"},
        {0, 4, "0"},
        {1.0 / 3.0, 0, "0.333333333333333"},
    };
    for (const Case& c : cases)
    {
        Form f;
        double d = c.value;
        CFieldExchange show(false, nullptr);
        // The range is far wider than any case, so no value is refused for its size.
        show.Number(f.edits[0], d, -1e9, 1e9, c.digits);
        EXPECT_EQ(f.edits[0]->text(), c.shown) << c.value;
        double back = 0;
        CFieldExchange store = f.Store();
        // The field may hold just 0.4567, and back starts at 0, yet the result must equal
        // 0.456695556640625 exactly. The full value therefore has to outlast the text's rounding
        // and reach a second exchange object.
        EXPECT_TRUE(store.Number(f.edits[0], back, -1e9, 1e9, c.digits));
        EXPECT_EQ(back, c.value) << c.value;
    }
}
