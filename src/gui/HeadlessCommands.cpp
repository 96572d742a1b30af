#include "gui/HeadlessCommands.h"
#include "gui/WidgetPicture.h"

#include "compute/HeadlessCsv.h"
#include "compute/HeadlessReport.h"
#include "document/CommandSettings.h"
#include "document/KivraDoc.h"
#include "gui/ChildFrame.h"
#include "gui/DopeCardPrint.h"
#include "gui/KivraApp.h"
#include "gui/KivraView.h"
#include "gui/MainFrame.h"
#include "gui/qt/QtFolders.h"
#include "platform/Archive.h"
#include "platform/ConsoleUi.h"
#include "platform/PrintableText.h"
#include "records/RecordListing.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string_view>

namespace
{
// Runs a command whose text goes to standard output and standard error through the filter of
// control characters: names from files reach the terminal as text only.
template <class Command> int Printable(Command command)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = command(out, err);
    std::cerr << PrintableText(err.str());
    std::cout << PrintableText(out.str());
    std::cout.flush();
    return status != 0 ? status : (std::cout ? 0 : 1);
}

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
    QPixmap picture = DrawWidgetPicture(*pClient, cmd.iScale);
    if (bFit)
    {
        // Tall enough for everything the view drew.
        CKivraView* pView = pFrame->GetView();
        const int iBars = pClient->height() - pView->viewport()->height();
        const int iHeight = std::max(300, iBars + pView->GetTotalSize().height() + 8);
        pClient->resize(1000, iHeight);
        picture = DrawWidgetPicture(*pClient, cmd.iScale);
        picture = DrawWidgetPicture(*pClient, cmd.iScale);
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

// The name the printer writes the temporary file of a save through. A name of bytes that are
// not UTF-8 cannot pass through the toolkit's file names: the printer then writes through the
// open file itself.
QString PrinterFileName(const AtomicFile& file)
{
    const QByteArray bytes = QByteArray::fromStdString(file.TemporaryPath());
    const QString name = QString::fromUtf8(bytes);
    if (name.toUtf8() == bytes)
        return name;
    return QStringLiteral("/proc/self/fd/%1").arg(fileno(file.Stream()));
}

// Prints into the PDF file of cmd through a temporary file beside it, which replaces the
// output only when it was written to its end. Each failure says what failed; the temporary
// file goes with the AtomicFile.
int ExportPdf(CChildFrame& frame, QPrinter& printer, const CommandLine& cmd)
{
    AtomicFile file(cmd.output);
    if (!file.Open())
    {
        std::fprintf(stderr, "kivra: %s\n", file.Error().c_str());
        return 1;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PrinterFileName(file));
    printer.setDocName(QStringLiteral("Kivra"));
    const char* szFailure = nullptr;
    if (!frame.GetView()->WaitForResults())
        szFailure = "the document's results could not be computed";
    else if (!frame.GetView()->PrintDocument(printer))
        szFailure = "the pages could not be drawn into the PDF file";
    else if (!IsCompletePdf(file.TemporaryPath()))
        szFailure = "the PDF file was not written to its end";
    if (szFailure)
    {
        std::fprintf(stderr, "kivra: unable to write %s: %s\n", cmd.output.c_str(), szFailure);
        return 1;
    }
    if (!file.Commit())
    {
        std::fprintf(stderr, "kivra: %s\n", file.Error().c_str());
        return 1;
    }
    return 0;
}

// Prints the document's dope card into the PDF file of cmd, replaced only when written whole.
int ExportDopeCard(CKivraDoc& doc, QPrinter& printer, const CommandLine& cmd)
{
    DopeCardSettings settings = cmd.cardRanges.value_or(DefaultDopeCardSettings(doc, cmd.units));
    settings.units = cmd.units;
    settings.paper = cmd.cardPaper;
    if (const char* szProblem = CheckDopeCardSettings(settings))
    {
        std::fprintf(stderr, "kivra: %s\n", szProblem);
        return 1;
    }
    const DopeCard card = MakeDopeCard(doc.GetBallistics(), settings);
    AtomicFile file(cmd.output);
    if (!file.Open())
    {
        std::fprintf(stderr, "kivra: %s\n", file.Error().c_str());
        return 1;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(file.TemporaryPath().c_str()));
    printer.setDocName(QStringLiteral("Kivra dope card"));
    SetDopeCardPage(printer, settings.paper);
    if (!PrintDopeCard(printer, card, settings.paper) || !IsCompletePdf(file.TemporaryPath()))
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
    CKivraDoc& doc = pFrame->GetDocument();
    std::string error;
    if (!ApplySettings(doc, cmd.settings, cmd.drag, error))
    {
        std::fprintf(stderr, "kivra: %s\n", error.c_str());
        return 1;
    }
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
    if (cmd.command == CommandLine::ExportDopeCard)
        return ExportDopeCard(doc, printer, cmd);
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

int RunReport(const CommandLine& cmd)
{
    return Printable(
        [&](std::ostream& out, std::ostream& err)
        {
            return RunReportCommand(cmd.files.empty() ? nullptr : cmd.files[0].c_str(), out, err,
                                    cmd.drag, cmd.units, cmd.settings);
        });
}

int RunCsvExport(const CommandLine& cmd)
{
    if (OutputIsInput(cmd))
        return 1;
    return Printable(
        [&](std::ostream&, std::ostream& err)
        {
            return RunCsvCommand(cmd.files[0].c_str(), cmd.output, err, cmd.mode, cmd.drag,
                                 cmd.units, cmd.settings);
        });
}

int RunReportsWithoutDisplay(const std::vector<std::string>& files)
{
    if (files.empty())
        return Printable([](std::ostream& out, std::ostream& err)
                         { return RunReportCommand(nullptr, out, err); });
    int iStatus = 0;
    for (const std::string& file : files)
        iStatus = Printable([&](std::ostream& out, std::ostream& err)
                            { return RunReportCommand(file.c_str(), out, err); }) ||
                  iStatus;
    return iStatus;
}

int RunRecordListing(int argc, char** argv)
{
    // The folders are the window program's: the installed data folder may lie beside it.
    QCoreApplication qtApp(argc, argv);
    return Printable([](std::ostream& out, std::ostream& err)
                     { return RunListRecordsCommand(CQtFolders(), out, err); });
}

int RunPrintOrExport(const CommandLine& cmd, const QStringList& files, const Profile& profile,
                     Folders& folders, Clock& clock)
{
    if ((cmd.command == CommandLine::ExportPdf || cmd.command == CommandLine::ExportPng ||
         cmd.command == CommandLine::ExportDopeCard) &&
        OutputIsInput(cmd))
        return 1;
    ConsoleUi ui(std::cerr);
    CReadOnlyProfile readOnly(profile);
    CKivraApp app(ui, readOnly, folders, clock);
    app.UsePaperColours();
    if (!app.InitInstance(files) || !app.GetActiveDocument())
        return 1;
    QApplication::processEvents();
    return PrintOrExport(app, cmd);
}
