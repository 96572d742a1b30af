#include "gui/CommandLine.h"

#include "document/KivraDoc.h"
#include "gui/ChildFrame.h"
#include "gui/InstanceLink.h"
#include "gui/KivraApp.h"
#include "gui/KivraView.h"
#include "gui/MainFrame.h"
#include "gui/ViewBar.h"
#include "gui/qt/QtFolders.h"
#include "gui/qt/QtProfile.h"
#include "gui/qt/QtUi.h"
#include "platform/Version.h"

#include "platform/Archive.h"
#include "platform/NumberText.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace
{
// Settings are read but never written by commands that show no window: a picture or a
// printout must not move the user's window or change the recent files. Nor do they take the
// main window's saved place and size: a picture has its own size.
class CReadOnlyProfile : public Profile
{
public:
    explicit CReadOnlyProfile(const Profile& inner) : m_inner(inner) {}
    int GetInt(const std::string& section, const std::string& key, int iDefault) const override
    {
        if (section == "Settings" && key.starts_with("Win"))
            return iDefault;
        return m_inner.GetInt(section, key, iDefault);
    }
    void WriteInt(const std::string&, const std::string&, int) override {}
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& def) const override
    {
        return m_inner.GetString(section, key, def);
    }
    void WriteString(const std::string&, const std::string&, const std::string&) override {}

private:
    const Profile& m_inner;
};

// Messages of commands without a window go to standard error.
class CConsoleUi : public Ui
{
public:
    // Every draw repeats its status message; each is told once.
    void SetStatusText(int, const std::string& text) override
    {
        if (!text.empty() && text != m_lastStatus)
            std::fprintf(stderr, "kivra: %s\n", text.c_str());
        m_lastStatus = text;
    }
    bool SetClipboardText(const std::string&) override { return false; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    std::string m_lastStatus;

protected:
    MessageResult ShowMessage(const UiMessage& message) override
    {
        std::fprintf(stderr, "kivra: %s\n", message.text.c_str());
        switch (message.buttons)
        {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
            return MessageResult::No;
        default:
            break;
        }
        return MessageResult::Cancel;
    }
};

bool ParseMode(const char* sz, std::optional<ViewMode>& mode)
{
    if (std::strcmp(sz, "table") == 0)
        mode = ViewMode::Table;
    else if (std::strcmp(sz, "graph") == 0)
        mode = ViewMode::Graph;
    else if (std::strcmp(sz, "target") == 0)
        mode = ViewMode::Target;
    else
        return false;
    return true;
}

bool ParseDrag(const char* sz, std::optional<DragModel>& drag)
{
    if (std::strcmp(sz, "zone") == 0)
        drag = DragModel::Zone;
    else if (std::strcmp(sz, "g1") == 0)
        drag = DragModel::G1;
    else if (std::strcmp(sz, "g7") == 0)
        drag = DragModel::G7;
    else
        return false;
    return true;
}

// WIDTHxHEIGHT, each a whole number of 100 to 10000 pixels.
bool ParseSize(const char* sz, int& w, int& h)
{
    const std::string_view text(sz);
    const std::size_t x = text.find_first_of("xX");
    long long width = 0;
    long long height = 0;
    if (x == std::string_view::npos || !ParseInteger(text.substr(0, x), width) ||
        !ParseInteger(text.substr(x + 1), height))
        return false;
    if (width < 100 || height < 100 || width > 10000 || height > 10000)
        return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// Refuses (with a message) an output file that is the document being read.
bool OutputIsInput(const CommandLine& cmd)
{
    std::error_code error;
    if (cmd.files.empty() || !std::filesystem::equivalent(cmd.files[0], cmd.output, error))
        return false;
    std::fprintf(stderr, "kivra: %s is the document itself; choose another output file\n",
                 cmd.output.c_str());
    return true;
}

// True when the PDF file at path was written to its end.
bool IsCompletePdf(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    try
    {
        bytes = ReadFileBytes(path);
    }
    catch (const ArchiveError&)
    {
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.starts_with("%PDF-") &&
           text.substr(text.size() - std::min<std::size_t>(text.size(), 64)).find("%%EOF") !=
               std::string_view::npos;
}

// Why a printout cannot start: no printer at all, or none of the name asked for.
bool PrinterMissing(const CommandLine& cmd)
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (cmd.command == CommandLine::PrintTo)
    {
        if (names.contains(QString::fromLocal8Bit(cmd.printer.c_str())))
            return false;
        std::fprintf(stderr, "kivra: no printer named %s%s%s\n", cmd.printer.c_str(),
                     names.isEmpty() ? "; no printer is set up" : "; the printers are: ",
                     qPrintable(names.join(QStringLiteral(", "))));
        return true;
    }
    if (names.isEmpty())
    {
        std::fprintf(stderr, "kivra: unable to print: no printer is set up\n");
        return true;
    }
    if (QPrinterInfo::defaultPrinter().isNull())
    {
        std::fprintf(stderr,
                     "kivra: unable to print: no default printer is chosen; use --print-to with "
                     "one of: %s\n",
                     qPrintable(names.join(QStringLiteral(", "))));
        return true;
    }
    return false;
}

int ExportPng(CKivraApp& app, const CommandLine& cmd)
{
    CChildFrame* pFrame = app.MainFrame()->ActiveChild();
    if (!pFrame)
        return 1;
    // The document window's contents, bar and view, on their own at the picture's size.
    QWidget* pClient = pFrame->widget();
    pFrame->setWidget(nullptr);
    pClient->setParent(nullptr);
    const bool bFit = cmd.iWidth == 0;
    pClient->resize(bFit ? 1000 : cmd.iWidth, bFit ? 700 : cmd.iHeight);
    pClient->show();
    // The picture shows the complete results, never the marks of values still computing.
    pFrame->GetView()->WaitForResults();
    QPixmap picture = pClient->grab();
    if (bFit)
    {
        // Tall enough for everything the view drew.
        CKivraView* pView = pFrame->GetView();
        const int iBars = pClient->height() - pView->viewport()->height();
        const int iHeight = std::max(300, iBars + pView->GetTotalSize().height() + 8);
        pClient->resize(1000, iHeight);
        picture = pClient->grab();
        picture = pClient->grab();
    }
    pClient->hide();
    pFrame->setWidget(pClient);
    // Encoded in memory and saved like a document: the old picture stays until the new one
    // is on the disk whole.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
    {
        std::fprintf(stderr, "kivra: unable to draw the picture for %s\n", cmd.output.c_str());
        return 1;
    }
    try
    {
        WriteFileAtomic(cmd.output, png.constData(), static_cast<std::size_t>(png.size()));
    }
    catch (const ArchiveError& error)
    {
        std::fprintf(stderr, "kivra: %s\n", error.what());
        return 1;
    }
    return 0;
}

// Prints into the PDF file of cmd through a temporary file beside it, which replaces the
// output only when it was written to its end.
int ExportPdf(CChildFrame& frame, QPrinter& printer, const CommandLine& cmd)
{
    AtomicFile file(cmd.output);
    if (!file.Open())
    {
        std::fprintf(stderr, "kivra: %s\n", file.Error().c_str());
        return 1;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(file.TemporaryPath().c_str()));
    printer.setDocName(QStringLiteral("Kivra"));
    if (!frame.GetView()->PrintDocument(printer) || !IsCompletePdf(file.TemporaryPath()))
    {
        std::fprintf(stderr, "kivra: unable to write %s\n", cmd.output.c_str());
        return 1;
    }
    if (!file.Commit())
    {
        std::fprintf(stderr, "kivra: %s\n", file.Error().c_str());
        return 1;
    }
    return 0;
}

int PrintOrExport(CKivraApp& app, const CommandLine& cmd)
{
    CChildFrame* pFrame = app.MainFrame()->ActiveChild();
    if (!pFrame)
        return 1;
    if (cmd.drag)
        pFrame->GetDocument().SetDragModel(*cmd.drag);
    CKivraDoc& doc = pFrame->GetDocument();
    if (doc.ShownUnits() != cmd.units)
    {
        // The bars and the view show the new units and compute what they miss in them.
        doc.SetShownUnits(cmd.units);
        doc.UpdateAllViews(nullptr, HINT_NONE);
    }
    if (cmd.mode)
        app.MainFrame()->SetViewMode(*cmd.mode);
    if (cmd.command == CommandLine::ExportPng)
        return ExportPng(app, cmd);
    QPrinter& printer = app.Printer();
    if (cmd.command == CommandLine::ExportPdf)
        return ExportPdf(*pFrame, printer, cmd);
    if (PrinterMissing(cmd))
        return 1;
    if (cmd.command == CommandLine::PrintTo)
        printer.setPrinterName(QString::fromLocal8Bit(cmd.printer.c_str()));
    if (!printer.isValid())
    {
        std::fprintf(stderr, "kivra: no printer available\n");
        return 1;
    }
    printer.setDocName(QStringLiteral("Kivra"));
    if (!pFrame->GetView()->PrintDocument(printer))
    {
        std::fprintf(stderr, "kivra: unable to print the document\n");
        return 1;
    }
    return 0;
}
} // namespace

bool ParseCommandLine(int argc, char** argv, CommandLine& cmd, std::string& error)
{
    int i = 1;
    auto next = [&](const char* szWhat) -> const char*
    {
        if (i + 1 >= argc)
        {
            error = std::string(argv[i]) + " needs " + szWhat;
            return nullptr;
        }
        return argv[++i];
    };
    auto units = [&]() -> bool
    {
        const char* szValue = next("customary or metric");
        if (!szValue)
            return false;
        if (!ParseUnitSystemWord(szValue, &cmd.units))
        {
            error = "unknown units " + std::string(szValue);
            return false;
        }
        return true;
    };
    if (argc > 1)
    {
        const char* szArg = argv[1];
        if (!std::strcmp(szArg, "--help") || !std::strcmp(szArg, "-h"))
        {
            cmd.command = CommandLine::Help;
            return true;
        }
        if (!std::strcmp(szArg, "--list-records"))
        {
            cmd.command = CommandLine::ListRecords;
            if (argc > 2)
            {
                error = "--list-records takes no file";
                return false;
            }
            return true;
        }
        if (!std::strcmp(szArg, "--report"))
        {
            cmd.command = CommandLine::Report;
            for (i = 2; i < argc; ++i)
            {
                if (!std::strcmp(argv[i], "--drag"))
                {
                    const char* szValue = next("zone, g1 or g7");
                    if (!szValue)
                        return false;
                    if (!ParseDrag(szValue, cmd.drag))
                    {
                        error = "unknown drag model " + std::string(szValue);
                        return false;
                    }
                }
                else if (!std::strcmp(argv[i], "--units"))
                {
                    if (!units())
                        return false;
                }
                else if (cmd.files.empty())
                    cmd.files.push_back(argv[i]);
                else
                {
                    error = "--report takes one file";
                    return false;
                }
            }
            return true;
        }
        if (!std::strcmp(szArg, "--print") || !std::strcmp(szArg, "--print-to") ||
            !std::strcmp(szArg, "--export-pdf") || !std::strcmp(szArg, "--export-png"))
        {
            const std::string option = szArg;
            const char* szValue = nullptr;
            if (option == "--print-to")
            {
                if (!(szValue = next("a printer and a file")))
                    return false;
                cmd.printer = szValue;
            }
            if (!(szValue = next("a file")))
                return false;
            cmd.files.push_back(szValue);
            if (option == "--export-pdf" || option == "--export-png")
            {
                if (!(szValue = next("an output file")))
                    return false;
                cmd.output = szValue;
            }
            cmd.command = option == "--print"        ? CommandLine::Print
                          : option == "--print-to"   ? CommandLine::PrintTo
                          : option == "--export-pdf" ? CommandLine::ExportPdf
                                                     : CommandLine::ExportPng;
            for (++i; i < argc; ++i)
            {
                const std::string extra = argv[i];
                if (extra == "--mode" && cmd.command >= CommandLine::ExportPdf)
                {
                    if (!(szValue = next("table, graph or target")))
                        return false;
                    if (!ParseMode(szValue, cmd.mode))
                    {
                        error = "unknown mode " + std::string(szValue);
                        return false;
                    }
                }
                else if (extra == "--drag" && cmd.command >= CommandLine::ExportPdf)
                {
                    if (!(szValue = next("zone, g1 or g7")))
                        return false;
                    if (!ParseDrag(szValue, cmd.drag))
                    {
                        error = "unknown drag model " + std::string(szValue);
                        return false;
                    }
                }
                else if (extra == "--units" && cmd.command >= CommandLine::ExportPdf)
                {
                    if (!units())
                        return false;
                }
                else if (extra == "--size" && cmd.command == CommandLine::ExportPng)
                {
                    if (!(szValue = next("WIDTHxHEIGHT")) ||
                        !ParseSize(szValue, cmd.iWidth, cmd.iHeight))
                    {
                        error = "--size takes WIDTHxHEIGHT, 100 to 10000 pixels each";
                        return false;
                    }
                }
                else
                {
                    error = "unexpected " + extra;
                    return false;
                }
            }
            return true;
        }
    }
    for (i = 1; i < argc; ++i)
    {
        if (argv[i][0] == '-' && argv[i][1] != '\0')
        {
            error = "unknown option " + std::string(argv[i]);
            return false;
        }
        cmd.files.push_back(argv[i]);
    }
    return true;
}

const char* CommandLineHelp()
{
    return "Usage: kivra [FILE...]\n"
           "       kivra --report [FILE] [--drag zone|g1|g7] [--units customary|metric]\n"
           "       kivra --print FILE\n"
           "       kivra --print-to PRINTER FILE\n"
           "       kivra --export-pdf FILE OUT.pdf [--mode table|graph|target] [--drag M]\n"
           "                                       [--units U]\n"
           "       kivra --export-png FILE OUT.png [--mode table|graph|target] [--size WxH]\n"
           "                                       [--drag M] [--units U]\n"
           "       kivra --list-records\n"
           "       kivra --help\n"
           "\n"
           "Kivra computes the path of a bullet from its cartridge, firearm and shooting\n"
           "conditions and shows it as a table, as graphs or on a simulated target.\n"
           "\n"
           "  FILE...             open the documents (.kvd) in the window program; without\n"
           "                      a display their table reports are printed instead\n"
           "  --report [FILE]     print the table report of FILE (default: a new document)\n"
           "                      on standard output; needs no display\n"
           "  --print FILE        print FILE on the default printer\n"
           "  --print-to P FILE   print FILE on printer P\n"
           "  --export-pdf F OUT  print F into the PDF file OUT, in its own view mode or in\n"
           "                      the one given with --mode; needs no display\n"
           "  --export-png F OUT  draw the document window of F as on the screen into the PNG\n"
           "                      file OUT, WxH pixels (default: 1000 wide, as tall as the\n"
           "                      view); needs no display\n"
           "  --drag M            compute the report or the picture with the trajectory model\n"
           "                      M instead of the document's: zone (the zone model), g1 or\n"
           "                      g7 (a point-mass flight with the G1 or G7 drag table)\n"
           "  --units U           show the report or the picture in customary units (yards,\n"
           "                      inches, ft/s: the default) or metric ones (metres,\n"
           "                      centimetres, m/s)\n"
           "  --list-records      list the cartridges, firearms and conditions as the program\n"
           "                      loads them, with the folders they come from; needs no\n"
           "                      display\n"
           "  --help              show this text\n"
           "\n"
           "Environment: KIVRA_DATA_DIR names the folder with the factory lists and the help.\n";
}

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
        files << QString::fromLocal8Bit(file.c_str());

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
            case CInstanceLink::HandOverResult::NoProgram:
                break;
            }
        }
        CQtUi ui;
        CKivraApp app(ui, profile, folders, clock);
        if (!app.InitInstance(files))
            return 1;
        new CInstanceLink(app);
        return QApplication::exec();
    }
    if ((cmd.command == CommandLine::ExportPdf || cmd.command == CommandLine::ExportPng) &&
        OutputIsInput(cmd))
        return 1;
    CConsoleUi ui;
    CReadOnlyProfile readOnly(profile);
    CKivraApp app(ui, readOnly, folders, clock);
    if (!app.InitInstance(files) || !app.GetActiveDocument())
        return 1;
    QApplication::processEvents();
    return PrintOrExport(app, cmd);
}
