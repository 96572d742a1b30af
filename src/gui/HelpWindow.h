#pragma once
// The help window: the program's help pages (res/help, installed under the data folder).

#include <QWidget>

class QTextBrowser;

class CHelpWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows the help window (one for the program) at a page of the help folder.
    static void ShowTopic(QWidget* pOwner, const QString& dataFolder, const QString& page);
    // The folder with the help pages: the installed data folder's "help", else the sources'.
    static QString HelpFolder(const QString& dataFolder);

private:
    CHelpWindow(QWidget* pOwner, const QString& helpFolder);
    QTextBrowser* m_pBrowser;
};
