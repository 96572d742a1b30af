#pragma once
// The user-interface services the core needs: modal message boxes, the status bar's panes,
// the clipboard and the wait cursor. The program implements them on the toolkit; the tests
// use a fake that records every message and answers with scripted buttons, so no modal box
// ever blocks a test.

#include <string>

// The application's title: the caption of every message box that names no caption.
inline constexpr const char* kAppTitle = "Kivra";
// The caption of the plain system message box that is shown without an owner window.
inline constexpr const char* kSystemErrorCaption = "Error";

enum class MessageIcon
{
    None,
    Error,
    Warning, // the exclamation mark
    Information,
    Question,
};

enum class MessageButtons
{
    Ok,
    OkCancel,
    RetryCancel,
    YesNo,
    YesNoCancel,
};

enum class MessageResult
{
    Ok,
    Cancel,
    Retry,
    Yes,
    No,
};

struct UiMessage
{
    std::string text;
    std::string caption; // never empty: Ui::Message fills in the application's title
    MessageIcon icon = MessageIcon::Error;
    MessageButtons buttons = MessageButtons::Ok;
};

class Ui
{
public:
    virtual ~Ui() = default;

    // Shows a modal message box and returns the button pressed. An empty caption stands for
    // the application's title. Closing the box without a button answers Cancel where the box
    // has one (No for Yes/No, OK for a lone OK).
    MessageResult Message(const std::string& text, const std::string& caption = {},
                          MessageIcon icon = MessageIcon::Error,
                          MessageButtons buttons = MessageButtons::Ok)
    {
        return ShowMessage(UiMessage{text, caption.empty() ? kAppTitle : caption, icon, buttons});
    }

    // Text of a pane of the main window's status bar; pane 0 is the message pane.
    virtual void SetStatusText(int pane, const std::string& text) = 0;

    // Puts text on the clipboard; false when the clipboard could not be set.
    virtual bool SetClipboardText(const std::string& text) = 0;
    // Puts text on the clipboard and, beside it, the same table as tab-separated values
    // ("text/tab-separated-values"), so that a paste into a spreadsheet lands in cells; false
    // when the clipboard could not be set. A clipboard of plain text only takes text.
    virtual bool SetClipboardTable(const std::string& text, const std::string& tsv)
    {
        (void)tsv;
        return SetClipboardText(text);
    }

    // The busy cursor, counted: shown from the first Begin until the matching last End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

protected:
    virtual MessageResult ShowMessage(const UiMessage& message) = 0;
};

// Shows the wait cursor for the lifetime of the object.
class WaitCursor
{
public:
    explicit WaitCursor(Ui& ui) : m_ui(ui) { m_ui.BeginWaitCursor(); }
    ~WaitCursor() { m_ui.EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    Ui& m_ui;
};
