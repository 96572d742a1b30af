#pragma once
// The Ui services of the window program: message boxes owned by the main window, the status
// bar's panes, the clipboard and the wait cursor.

#include "platform/Ui.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CQtUi : public Ui
{
public:
    // Sets the status bar's pane text; the main window installs it when it has a status bar.
    using StatusSink = std::function<void(int, const QString&)>;

    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    void SetStatusSink(StatusSink fnStatus) { m_fnStatus = std::move(fnStatus); }

    void SetStatusText(int pane, const std::string& text) override;
    bool SetClipboardText(const std::string& text) override;
    bool SetClipboardTable(const std::string& text, const std::string& tsv) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

protected:
    MessageResult ShowMessage(const UiMessage& message) override;

private:
    QPointer<QWidget> m_pOwner;
    StatusSink m_fnStatus;
    int m_iWaitDepth = 0;
};
