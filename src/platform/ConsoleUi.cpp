/*
 * Turns status texts and messages into stream lines, answering questions without input.
 */
#include "platform/ConsoleUi.h"

#include <ostream>

void ConsoleUi::SetStatusText(int, const std::string& text)
{
    if (!text.empty() && text != m_lastStatus)
        m_err << "kivra: " << text << "\n";
    // Stored even when empty, so a text that returns after a clear is printed again.
    m_lastStatus = text;
}

MessageResult ConsoleUi::ShowMessage(const UiMessage& message)
{
    m_err << "kivra: " << message.text << "\n";
    switch (message.buttons)
    {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::YesNo:
        return MessageResult::No;
    default:
        return MessageResult::Cancel;
    }
}
