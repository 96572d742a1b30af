#pragma once
// A running program on the offscreen platform: the application with a fake Ui, settings in
// memory and folders in a temporary directory, one new document open.

#include "document/KivraDoc.h"
#include "gui/ChildFrame.h"
#include "gui/DocManager.h"
#include "gui/GraphBar.h"
#include "gui/KivraApp.h"
#include "gui/KivraView.h"
#include "gui/MainFrame.h"
#include "gui/TableBar.h"
#include "gui/TarViewBar.h"
#include "platform/Clock.h"
#include "support/FakeUi.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

struct AppFixture
{
    explicit AppFixture(Profile* pProfile = nullptr)
        : folders(dir.path().toStdString(), KIVRA_SOURCE_DIR "/res", dir.path().toStdString()),
          app(ui, pProfile ? *pProfile : profile, folders, clock)
    {
        EXPECT_TRUE(app.InitInstance({}));
        QApplication::setActiveWindow(app.MainFrame());
        Settle();
    }
    ~AppFixture() { app.Docs().CloseAllDocuments(); }

    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CMainFrame& Main() { return *app.MainFrame(); }
    CChildFrame& Child() { return *Main().ActiveChild(); }
    CKivraDoc& Doc() { return Child().GetDocument(); }
    // Draws the active view now, as a paint would.
    // A paint, and the paint that follows once what it asked for has been computed.
    void Paint()
    {
        CKivraView* pView = Child().GetView();
        pView->viewport()->repaint();
        pView->WaitForResults();
        pView->viewport()->repaint();
    }
    void Command(const char* szName) { Main().Action(QString::fromLatin1(szName))->trigger(); }
    // Types text into a field and presses Enter there.
    void Type(QLineEdit* pField, const QString& text)
    {
        pField->setFocus();
        pField->setText(text);
        QTest::keyClick(pField, Qt::Key_Return);
        Settle();
    }

    QTemporaryDir dir;
    FakeUi ui;
    MemoryProfile profile;
    FixedFolders folders;
    SteadyClock clock;
    CKivraApp app;
};
