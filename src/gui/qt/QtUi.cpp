/*
 * Carries the program's requests, made in std::string and its own enums, over to Qt and brings
 * Qt's answers back in the program's terms. Status text passes through the installed sink, and
 * both clipboard methods report failure when the application has no clipboard. The wait cursor
 * depends on a depth counter shared by its two methods, so each begin needs a matching end. A
 * message box blocks its caller in a nested event loop until it is answered.
 */
#include "gui/qt/QtUi.h"

#include "gui/QtText.h"
#include "platform/PrintableText.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>

void CQtUi::SetStatusText(int pane, const std::string& text)
{
    // Until a sink is installed the text is dropped, not kept for later.
    if (m_fnStatus)
        m_fnStatus(pane, MessageToQ(text));
}

bool CQtUi::SetClipboardText(const std::string& text)
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (!pClipboard)
        return false;
    pClipboard->setText(ToQ(PrintableText(text)));
    return true;
}

// Offers one copy in two formats, so that the program pasted into can take the plain text or the
// tab-separated cells.
bool CQtUi::SetClipboardTable(const std::string& text, const std::string& tsv)
{
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (!pClipboard)
        return false;
    auto* pData = new QMimeData;
    pData->setText(ToQ(PrintableText(text)));
    pData->setData(QStringLiteral("text/tab-separated-values"), ToQ(PrintableText(tsv)).toUtf8());
    pClipboard->setMimeData(pData); // the clipboard owns it
    return true;
}

// Calls may nest: Begin, Begin, End, End takes the depth through 1, 2, 1, 0, and Qt's stack of
// override cursors sees one set and one restore.
void CQtUi::BeginWaitCursor()
{
    if (m_iWaitDepth++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CQtUi::EndWaitCursor()
{
    // An end without a begin leaves the depth at 0, so it can't restore a cursor set elsewhere.
    if (m_iWaitDepth > 0 && --m_iWaitDepth == 0)
        QApplication::restoreOverrideCursor();
}

MessageResult CQtUi::ShowMessage(const UiMessage& message)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon)
    {
    case MessageIcon::Error:
        icon = QMessageBox::Critical;
        break;
    case MessageIcon::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageIcon::Information:
        icon = QMessageBox::Information;
        break;
    case MessageIcon::Question:
        icon = QMessageBox::Question;
        break;
    case MessageIcon::None:
        break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // Must be one of the box's buttons; it also decides the result when exec() returns an unlisted
    // value.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (message.buttons)
    {
    case MessageButtons::Ok:
        break;
    case MessageButtons::OkCancel:
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case MessageButtons::RetryCancel:
        buttons = QMessageBox::Retry | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case MessageButtons::YesNo:
        buttons = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case MessageButtons::YesNoCancel:
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    // The QPointer turns null once the owner is destroyed; the active window, possibly none, then
    // becomes the parent.
    QWidget* pOwner = m_pOwner ? m_pOwner.data() : QApplication::activeWindow();
    QMessageBox box(icon, MessageToQ(message.caption), MessageToQ(message.text), buttons, pOwner);
    box.setEscapeButton(escape);
    // Enter answers the first button, as on the classic message box.
    if (buttons & QMessageBox::Yes)
        box.setDefaultButton(QMessageBox::Yes);
    else if (buttons & QMessageBox::Retry)
        box.setDefaultButton(QMessageBox::Retry);
    else
        box.setDefaultButton(QMessageBox::Ok);
    const int iAnswer = box.exec();
    switch (iAnswer)
    {
    case QMessageBox::Ok:
        return MessageResult::Ok;
    case QMessageBox::Retry:
        return MessageResult::Retry;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    default:
        break;
    }
    // An unlisted answer counts as the escape button: No for YesNo, Cancel for YesNoCancel.
    return escape == QMessageBox::Ok   ? MessageResult::Ok
           : escape == QMessageBox::No ? MessageResult::No
                                       : MessageResult::Cancel;
}
