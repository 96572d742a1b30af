// The Ui of the commands without a window: what it writes, and that no question it is asked
// is answered with a yes.

#include "platform/ConsoleUi.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ConsoleUi, QuestionsAreAnsweredAsNoOneWereThere)
{
    const struct
    {
        MessageButtons buttons;
        MessageResult answer;
    } cases[] = {
        {MessageButtons::Ok, MessageResult::Ok},
        {MessageButtons::OkCancel, MessageResult::Cancel},
        {MessageButtons::RetryCancel, MessageResult::Cancel},
        {MessageButtons::YesNo, MessageResult::No},
        {MessageButtons::YesNoCancel, MessageResult::Cancel},
    };
    for (const auto& c : cases)
    {
        std::ostringstream err;
        ConsoleUi ui(err);
        EXPECT_EQ(c.answer, ui.Message("Save changes?", {}, MessageIcon::Question, c.buttons));
        EXPECT_EQ("kivra: Save changes?\n", err.str());
    }
}

TEST(ConsoleUi, EachStatusTextIsToldOnce)
{
    std::ostringstream err;
    ConsoleUi ui(err);
    ui.SetStatusText(0, "Computing");
    ui.SetStatusText(0, "Computing");
    ui.SetStatusText(0, "");
    ui.SetStatusText(0, "Computing");
    EXPECT_EQ("kivra: Computing\nkivra: Computing\n", err.str());
    EXPECT_FALSE(ui.SetClipboardText("text"));
}
