#include "gui/Launch.h"

#include "gui/HeadlessCommands.h"
#include "gui/InstanceLink.h"
#include "gui/KivraApp.h"
#include "gui/ViewComputation.h"
#include "gui/qt/FileNames.h"
#include "gui/qt/QtFolders.h"
#include "gui/qt/QtProfile.h"
#include "gui/qt/QtUi.h"
#include "platform/Clock.h"
#include "platform/Version.h"

#include <QApplication>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace
{
// How long the program waits, once its last window is closed, for the tasks still running.
constexpr std::chrono::milliseconds kExitWait{800};
} // namespace

bool HasDisplay()
{
    for (const char* szVar : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    {
        const char* sz = std::getenv(szVar);
        if (sz && *sz)
            return true;
    }
    return false;
}

int RunWindowProgram(int argc, char** argv, const CommandLine& cmd)
{
    const bool bWindow = cmd.command == CommandLine::Open;
    // Printing and pictures open no window: they run on the offscreen platform, and the
    // toolkit's remarks about that platform are no news to the user.
    if (!bWindow)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text)
            {
                if (type == QtCriticalMsg || type == QtFatalMsg)
                    std::fprintf(stderr, "kivra: %s\n", qPrintable(text));
            });
    }
    QApplication qtApp(argc, argv);
    // Qt took the locale from the environment; numbers are read and written in "C".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Telvaro"));
    QApplication::setApplicationName(QStringLiteral("Kivra"));
    QApplication::setApplicationVersion(QStringLiteral(KIVRA_VERSION));

    CQtFolders folders;
    SteadyClock clock;
    CQtProfile profile;
    QStringList files;
    for (const std::string& file : cmd.files)
        files << FileNameFromBytes(QByteArray::fromStdString(file));

    if (bWindow)
    {
        // Files opened from the desktop go to the program that is already running.
        if (!files.isEmpty())
        {
            switch (CInstanceLink::HandOver(files))
            {
            case CInstanceLink::HandOverResult::Taken:
                return 0;
            case CInstanceLink::HandOverResult::Refused:
                std::fprintf(stderr, "kivra: the running program has too many files waiting to "
                                     "open; try again later\n");
                return 1;
            case CInstanceLink::HandOverResult::NoAbsoluteName:
                std::fprintf(stderr, "kivra: the absolute name of a file cannot be made from "
                                     "this folder; the files are not handed to the running "
                                     "program\n");
                return 1;
            case CInstanceLink::HandOverResult::NoProgram:
                break;
            }
        }
        CQtUi ui;
        if (!profile.Problem().empty())
            ui.Message(profile.Problem(), kAppTitle, MessageIcon::Warning);
        CKivraApp app(ui, profile, folders, clock);
        if (!app.InitInstance(files))
            return 1;
        auto* pLink = new CInstanceLink(app);
        const int iStatus = QApplication::exec();
        // The last window is closed: the next start may take the link at once, and the
        // settings are written. A task that does not stop within kExitWait once cancelled
        // must not keep the process on without a window, busy: it ends here, with nothing
        // of the user's left unsaved (the windows asked before they closed).
        delete pLink;
        app.ExitInstance();
        if (!CViewComputation::WaitForTasks(kExitWait))
        {
            std::fflush(nullptr);
            std::_Exit(iStatus);
        }
        return iStatus;
    }
    if (!profile.Problem().empty())
        std::fprintf(stderr, "kivra: %s\n", profile.Problem().c_str());
    return RunPrintOrExport(cmd, files, profile, folders, clock);
}
