/*
 * Shows the local help pages in one browser window that successive calls share. ShowTopic finds
 * the folder through HelpFolder, creates the window if none exists, loads the page and brings the
 * window to the front. Closing the window destroys it, and the guarded pointer in ShowTopic then
 * reads null, so the next call builds a new one.
 */
#include "gui/HelpWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget* pOwner, const QString& helpFolder) : QWidget(pOwner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Kivra Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setSearchPaths({helpFolder});
    m_pBrowser->setOpenExternalLinks(true);
    auto* pContents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* pBack = new QPushButton(QStringLiteral("&Back"), this);
    auto* pClose = new QPushButton(QStringLiteral("Close"), this);
    connect(pContents, &QPushButton::clicked, m_pBrowser, &QTextBrowser::home);
    connect(pBack, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, pBack, &QPushButton::setEnabled);
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the help as it closes a dialog.
    auto* pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    pEscape->setContext(Qt::WindowShortcut);
    connect(pEscape, &QShortcut::activated, this, &QWidget::close);
    // No page has been visited yet; backwardAvailable enables the button once there is history.
    pBack->setEnabled(false);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pContents);
    pButtons->addWidget(pBack);
    pButtons->addStretch(1);
    pButtons->addWidget(pClose);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pBrowser, 1);
    resize(640, 560);
}

QString CHelpWindow::HelpFolder(const QString& dataFolder)
{
    QStringList candidates;
    if (!dataFolder.isEmpty())
        candidates << dataFolder + QStringLiteral("/help");
#ifdef KIVRA_SOURCE_RES
    candidates << QStringLiteral(KIVRA_SOURCE_RES "/help");
#endif
    // The first folder holding index.html wins, so the data folder goes before the sources. If
    // none holds it, the first candidate is still returned, and the result is empty only when
    // there are no candidates.
    for (const QString& folder : candidates)
        if (QDir(folder).exists(QStringLiteral("index.html")))
            return folder;
    return candidates.isEmpty() ? QString() : candidates.front();
}

void CHelpWindow::ShowTopic(QWidget* pOwner, const QString& dataFolder, const QString& page)
{
    static QPointer<CHelpWindow> s_pWindow;
    const QString folder = HelpFolder(dataFolder);
    // The owner and the search path are fixed here; later calls on an open window change only its
    // page.
    if (!s_pWindow)
        s_pWindow = new CHelpWindow(pOwner, folder);
    const QString path = QDir(folder).absoluteFilePath(page);
    s_pWindow->m_pBrowser->setSource(QUrl::fromLocalFile(path));
    // This must follow setSource, so that the notice replaces whatever the browser shows for a
    // missing page.
    if (!QFile::exists(path))
        s_pWindow->m_pBrowser->setHtml(
            QStringLiteral("<h2>Kivra Help</h2><p>The help pages are not installed.</p>"));
    s_pWindow->show();
    s_pWindow->raise();
    s_pWindow->activateWindow();
}
