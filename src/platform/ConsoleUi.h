#pragma once
// The Ui of the commands that show no window: messages and status texts go to a stream as
// "kivra: TEXT" lines, and every question gets the answer of a program that no one watches.

#include "platform/Ui.h"

#include <iosfwd>
#include <string>

class ConsoleUi : public Ui
{
public:
    explicit ConsoleUi(std::ostream& err) : m_err(err) {}

    // Every draw repeats its status message; each is told once.
    void SetStatusText(int iPane, const std::string& text) override;
    bool SetClipboardText(const std::string&) override { return false; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

protected:
    // OK where that is the only button, No to a yes-or-no question, Cancel to anything else:
    // nothing is changed or overwritten on the strength of a question no one saw.
    MessageResult ShowMessage(const UiMessage& message) override;

private:
    std::ostream& m_err;
    std::string m_lastStatus;
};
