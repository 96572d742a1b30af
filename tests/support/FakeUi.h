#pragma once
// A Ui that records every message, status text, clipboard text and wait-cursor call, and
// answers message boxes with scripted buttons (in order). When the script runs out it answers
// the box's default: OK, Cancel for boxes with Cancel, No for Yes/No.

#include "platform/Ui.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeUi : public Ui
{
public:
    // Queues answers for the next message boxes.
    void Answer(std::initializer_list<MessageResult> answers)
    {
        m_answers.insert(m_answers.end(), answers.begin(), answers.end());
    }
    // Answers every further box with this button (after the queued ones).
    void AnswerAlways(MessageResult answer)
    {
        m_bAlways = true;
        m_always = answer;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : messages)
            texts.push_back(m.text);
        return texts;
    }

    void SetStatusText(int pane, const std::string& text) override
    {
        status[pane] = text;
        statusHistory.push_back(text);
    }
    bool SetClipboardText(const std::string& text) override
    {
        clipboard = text;
        clipboardTable.clear();
        return clipboardWorks;
    }
    bool SetClipboardTable(const std::string& text, const std::string& tsv) override
    {
        clipboard = text;
        clipboardTable = tsv;
        return clipboardWorks;
    }
    void BeginWaitCursor() override
    {
        ++waitDepth;
        ++waitBegins;
    }
    void EndWaitCursor() override { --waitDepth; }

    // Called with each message box before it is answered (tests change the world with it,
    // e.g. make a folder writable before answering Retry).
    std::function<void(const UiMessage&)> onMessage;

    std::vector<UiMessage> messages;
    std::map<int, std::string> status;
    std::vector<std::string> statusHistory;
    std::string clipboard;
    std::string clipboardTable; // the tab-separated form beside it, if any
    bool clipboardWorks = true;
    int waitDepth = 0;
    int waitBegins = 0;

protected:
    MessageResult ShowMessage(const UiMessage& message) override
    {
        messages.push_back(message);
        if (onMessage)
            onMessage(message);
        // A runaway retry loop must not hang a test: after many boxes answer Cancel.
        if (messages.size() > 1000)
            return MessageResult::Cancel;
        if (!m_answers.empty())
        {
            MessageResult answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if (m_bAlways)
            return m_always;
        switch (message.buttons)
        {
        case MessageButtons::OkCancel:
        case MessageButtons::RetryCancel:
        case MessageButtons::YesNoCancel:
            return MessageResult::Cancel;
        case MessageButtons::YesNo:
            return MessageResult::No;
        case MessageButtons::Ok:
            break;
        }
        return MessageResult::Ok;
    }

private:
    std::deque<MessageResult> m_answers;
    bool m_bAlways = false;
    MessageResult m_always = MessageResult::Ok;
};
