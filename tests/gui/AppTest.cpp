// The window program driven through its widgets: bars, menus, the view and the framework.

#include "AppFixture.h"
#include "DialogTestSupport.h"
#include "WaitUntil.h"

#include "compute/HeadlessReport.h"
#include "gui/WindowPlacement.h"
#include "gui/qt/QtProfile.h"
#include "support/CommaLocale.h"
#include "views/TableExport.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTextBrowser>

#include "tlmath/RandGather.h"

#include <cstdlib>

TEST(TableBar, NewDocumentShowsRangeWithTenColumnsAndADisabledRange)
{
    AppFixture f;
    CTableBar& bar = *f.Child().TableBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.IndependentBox()->currentText(), "Range (yds)");
    EXPECT_EQ(bar.IndependentBox()->count(), 24);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bar.ValueField(i)->text(), QString::number(50 * (i + 1)));
    EXPECT_FALSE(bar.RangeField()->isEnabled());
    EXPECT_EQ(bar.RangeField()->text(), "0");
    EXPECT_TRUE(bar.Radio(ViewMode::Table)->isChecked());
    EXPECT_EQ(f.Main().windowTitle(), "Kivra - [Kivra1]");
    EXPECT_FALSE(f.Doc().IsModified());
}

TEST(TableBar, EnterCommitsTheFocusedValueFieldAlone)
{
    AppFixture f;
    CTableBar& bar = *f.Child().TableBar();
    f.Type(bar.ValueField(1), "150");
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    const double expected[] = {50, 150, 150, 200, 250, 300, 350, 400, 450, 500};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(entry.ColumnValueAt(i), expected[i]) << i;
    EXPECT_TRUE(f.Doc().IsModified());
    EXPECT_TRUE(f.ui.messages.empty());
    // The columns stand under the fields: field 1 starts one spacing right of field 0.
    EXPECT_GT(bar.GetColumnLeft(1), bar.GetColumnLeft(0));
    EXPECT_EQ(bar.GetColumnLeft(12), bar.GetColumnLeft(0));
}

TEST(TableBar, RefusedValuesShowTheExchangeMessageAndChangeNothing)
{
    // Also a number with something after it or another notation: the field then shows the
    // value in use again.
    for (const char* szText : {"abc", "nan", "inf", "1e999", "1,5", "300yd", "0x1F4", "2 3"})
    {
        AppFixture f;
        CTableBar& bar = *f.Child().TableBar();
        f.Type(bar.ValueField(3), szText);
        ASSERT_EQ(f.ui.Texts(), std::vector<std::string>{"Please enter a number."}) << szText;
        EXPECT_EQ(f.ui.messages[0].caption, "Kivra");
        EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(3), 200) << szText;
        EXPECT_EQ(bar.ValueField(3)->text(), "200") << szText;
        EXPECT_FALSE(f.Doc().IsModified()) << szText;
    }
}

// The message ends in one full stop and goes once the column computes again.
TEST(TableBar, FailingColumnIsReportedInTheStatusBarUntilItIsFixed)
{
    AppFixture f;
    // Messages count columns from one, so field index 2 is reported as column 3.
    f.Type(f.Child().TableBar()->ValueField(2), "0");
    f.Paint();
    EXPECT_EQ(f.ui.status[0], "Column 3: Unable to calculate ballistics for this range.");
    f.Type(f.Child().TableBar()->ValueField(2), "300");
    f.Paint();
    EXPECT_EQ(f.ui.status[0], "");
}

// A .308 168 gr bullet from a 1:14 barrel is marginally stable (Sg 1.26 in the new document's
// air) under a drag table:
// the status bar says so in the table and graph modes, and the warning goes with its cause, a
// drag table and a mode that shows it.
TEST(TableBar, TheStabilityWarningGoesWithItsCause)
{
    AppFixture f;
    CKivraDoc& doc = f.Doc();
    Cartridge c = doc.GetBallistics().GetCartridge();
    c.SetMass(168 / 2.204623 / 7000);
    c.SetCalibre(0.308 * 0.0254);
    c.SetBulletLength(1.215 * 0.0254);
    c.SetMuzzleVelocity(2600 * 0.3048);
    doc.SetCartridge(c, true);
    Firearm g = doc.GetBallistics().GetFirearm();
    g.SetTwist(14 * 0.0254);
    doc.SetFirearm(g, true);
    const std::string warning = "Stability (Sg) 1.26 is marginal (1.0 to 1.4).";
    const auto shown = [&](const std::function<void()>& change)
    {
        change();
        f.Settle();
        f.Paint();
        return f.ui.status[0];
    };
    EXPECT_EQ(shown([&] { doc.SetDragModel(DragModel::G1); }), warning);
    EXPECT_EQ(shown([&] { doc.SetDragModel(DragModel::Zone); }), "");
    EXPECT_EQ(shown([&] { doc.SetDragModel(DragModel::G1); }), warning);
    EXPECT_EQ(shown([&] { doc.SetViewMode(ViewMode::Target); }), "");
    EXPECT_EQ(shown([&] { doc.SetViewMode(ViewMode::Graph); }), warning);
    EXPECT_EQ(shown([&] { doc.SetViewMode(ViewMode::Target); }), "");
    EXPECT_EQ(shown([&] { doc.SetDragModel(DragModel::Zone); }), "");
    EXPECT_EQ(shown([&] { doc.SetViewMode(ViewMode::Table); }), "");
    // A stable twist clears it as well.
    EXPECT_EQ(shown([&] { doc.SetDragModel(DragModel::G1); }), warning);
    g.SetTwist(10 * 0.0254);
    EXPECT_EQ(shown([&] { doc.SetFirearm(g, true); }), "");
    g.SetTwist(14 * 0.0254);
    EXPECT_EQ(shown([&] { doc.SetFirearm(g, true); }), warning);
    // Another document's window, whose bullet has no such warning, clears it too; back in the
    // first window it is said again, and it goes with that window.
    CChildFrame* pFirst = &f.Child();
    EXPECT_EQ(shown([&] { f.Command("New"); }), "");
    EXPECT_EQ(shown([&] { f.Main().MdiArea()->setActiveSubWindow(pFirst); }), warning);
    doc.SetModifiedFlag(false);
    f.Command("Close");
    f.Settle();
    ASSERT_NE(&f.Child(), pFirst);
    EXPECT_EQ(f.ui.status[0], "");
}

TEST(TableBar, SelectingAnotherVariableEmptiesTheStatusAndKeepsTheDocumentUnmodified)
{
    AppFixture f;
    CTableBar& bar = *f.Child().TableBar();
    f.ui.SetStatusText(0, "something");
    QComboBox* pBox = bar.IndependentBox();
    const int i = pBox->findText("B.C.");
    ASSERT_GE(i, 0);
    pBox->setCurrentIndex(i);
    emit pBox->activated(i);
    EXPECT_EQ(f.ui.status[0], "");
    EXPECT_STREQ(f.Doc().GetCurrentEntry().m_szName, "B.C.");
    EXPECT_TRUE(bar.RangeField()->isEnabled());
    EXPECT_EQ(bar.RangeField()->text(), "100");
    EXPECT_EQ(bar.ValueField(0)->text(), "0.2");
    EXPECT_FALSE(f.Doc().IsModified());
    f.Type(bar.RangeField(), "0.05");
    EXPECT_EQ(f.ui.Texts(),
              std::vector<std::string>{"Please enter a number between 0.1 and 10000."});
    f.Type(bar.RangeField(), "300");
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetFixedRange(), 300);
    EXPECT_TRUE(f.Doc().IsModified());
}

TEST(GraphBar, StartAboveTheStopIsRefusedUntilTheStopIsRaised)
{
    AppFixture f;
    f.Command("Graphic");
    CGraphViewBar& bar = *f.Child().GraphBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.StartField()->text(), "50");
    EXPECT_EQ(bar.StopField()->text(), "500");
    EXPECT_EQ(bar.PointsField()->text(), "10");

    // 600 is compared with the stop in use, 500, and refused, so the document keeps its start of
    // 50.
    f.Type(bar.StartField(), "600");
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Start must be less than the stop."});
    EXPECT_TRUE(bar.StartField()->hasFocus());
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphFrom(), 50);

    // The refused text stays in its field, so the next store stops there again.
    f.ui.messages.clear();
    f.Type(bar.StopField(), "1000");
    // The number of messages is left open: at least one must appear, and each must be the one
    // about the start.
    ASSERT_FALSE(f.ui.messages.empty());
    for (const std::string& text : f.ui.Texts())
        EXPECT_EQ(text, "Start must be less than the stop.");
    // The stop stays at 500 although 600 to 1000 would be a valid pair. The refused start holds
    // back the new stop typed beside it.
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphTo(), 500);
}

TEST(GraphBar, StopFirstThenStartMovesTheRangeUpAndPointsStayWithinTwoToHundred)
{
    AppFixture f;
    f.Command("Graphic");
    CGraphViewBar& bar = *f.Child().GraphBar();
    // The order matters. With the stop raised first, both steps keep start below stop: 50 < 1000,
    // then 600 < 1000. The other way round, 600 would meet a stop of 500 and be refused.
    f.Type(bar.StopField(), "1000");
    f.Type(bar.StartField(), "600");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphFrom(), 600);
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphTo(), 1000);
    EXPECT_TRUE(f.Doc().IsModified());

    // These are the nearest integers outside the limits, one below 2 and one above 100.
    for (const char* szPoints : {"1", "101"})
    {
        // Drops the message of the previous round so that the comparison below sees one refusal
        // only.
        f.ui.messages.clear();
        f.Type(bar.PointsField(), szPoints);
        EXPECT_EQ(f.ui.Texts(),
                  std::vector<std::string>{"Please enter an integer between 2 and 100."});
        EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphPoints(), 10);
    }
    f.ui.messages.clear();
    f.Type(bar.PointsField(), "25");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphPoints(), 25);
}

TEST(Menus, ViewModesCheckMarksCopyStateAndEnterFollowTheMode)
{
    AppFixture f;
    EXPECT_TRUE(f.Main().Action("Table")->isChecked());
    EXPECT_TRUE(f.Main().Action("Copy")->isEnabled());
    f.Command("Target");
    EXPECT_EQ(f.Doc().GetViewMode(), ViewMode::Target);
    EXPECT_TRUE(f.Main().Action("Target")->isChecked());
    EXPECT_FALSE(f.Main().Action("Table")->isChecked());
    EXPECT_FALSE(f.Main().Action("Copy")->isEnabled());
    EXPECT_TRUE(f.Child().TargetBar()->isVisible());
    EXPECT_FALSE(f.Child().TableBar()->isVisible());
    // A second View > Target does nothing: the bars are not even told again.
    f.Child().TargetBar()->Radio(ViewMode::Table)->setChecked(true);
    f.Command("Target");
    EXPECT_TRUE(f.Child().TargetBar()->Radio(ViewMode::Table)->isChecked());

    f.Command("Graphic");
    EXPECT_FALSE(f.Main().Action("Copy")->isEnabled());
    // Every bar took the graph mode's radio, the hidden ones too.
    EXPECT_TRUE(f.Child().TableBar()->Radio(ViewMode::Graph)->isChecked());
    EXPECT_TRUE(f.Child().TargetBar()->Radio(ViewMode::Graph)->isChecked());
    // Enter in graph mode applies the graph bar, not the table bar.
    f.Child().TableBar()->ValueField(0)->setText("75");
    f.Type(f.Child().GraphBar()->StopField(), "700");
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphTo(), 700);
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(0), 50);

    // The radios of a bar switch the mode as the menu does.
    f.Child().GraphBar()->Radio(ViewMode::Table)->click();
    EXPECT_EQ(f.Doc().GetViewMode(), ViewMode::Table);
}

TEST(Menus, CopyPlacesTheReportWithLinuxLineEndsAlsoOnCtrlC)
{
    AppFixture f;
    // The paint lets the columns finish computing, so the report has results to show.
    f.Paint();
    EXPECT_EQ(f.Main().Action("Copy")->shortcut(), QKeySequence(QKeySequence::Copy));
    f.Command("Copy");
    const std::string& text = f.ui.clipboard;
    // rfind with position 0 can match only at the very start, which makes this a test for a
    // prefix. The rest of that line is not compared.
    EXPECT_EQ(text.rfind("Halvex Data Created: ", 0), 0u);
    EXPECT_NE(text.find("\nRange (yds):      "), std::string::npos);
    EXPECT_NE(text.find("\n----\n"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// Beside the report, Copy puts the table as tab-separated values: one row per column value,
// the same texts as the report's rows.
TEST(Menus, CopyAlsoPlacesTheTableAsTabSeparatedValues)
{
    AppFixture f;
    f.Paint();
    f.Command("Copy");
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(f.ui.clipboardTable);
    for (std::string line; std::getline(in, line);)
    {
        std::vector<std::string> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');)
            row.push_back(field);
        rows.push_back(row);
    }
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    ASSERT_EQ(rows.size(), 1u + static_cast<std::size_t>(entry.ShownColumnCount()));
    EXPECT_EQ(rows[0][0], "Range (yds)");
    const auto velocity = std::find(rows[0].begin(), rows[0].end(), "Velocity (ft/S)");
    ASSERT_NE(velocity, rows[0].end());
    const auto iVelocity = static_cast<std::size_t>(velocity - rows[0].begin());
    // The report's velocity row, split at its blanks, holds the table's velocity column.
    const std::string& report = f.ui.clipboard;
    const std::size_t at = report.find("\nVelocity (ft/S)");
    ASSERT_NE(at, std::string::npos);
    std::istringstream words(report.substr(at + 16, report.find('\n', at + 1) - at - 16));
    for (std::size_t c = 1; c < rows.size(); ++c)
    {
        std::string word;
        words >> word;
        ASSERT_EQ(rows[c].size(), rows[0].size());
        EXPECT_EQ(rows[c][iVelocity], word) << "column " << c;
    }
}

// File > Export... writes the table (the graph's points in graph mode) as comma-separated
// values into the file the user names; a file that cannot be written is reported.
TEST(Menus, ExportWritesTheTableOrTheGraphsPointsAsCsv)
{
    AppFixture f;
    f.Paint();
    const QString base = QDir::temp().filePath(
        QStringLiteral("kivra_export_%1").arg(QCoreApplication::applicationPid()));
    f.Main().m_fnAskExportName = [&](const QString&) { return base; };
    ASSERT_TRUE(f.Main().Action("Export")->isEnabled());
    f.Command("Export");
    QFile table(base + QStringLiteral(".csv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_EQ(table.readAll().toStdString(), TableRecords(f.Doc(), RecordSeparator::Comma));
    table.close();

    f.Main().SetViewMode(ViewMode::Graph);
    f.Command("Export");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const std::string graph = table.readAll().toStdString();
    EXPECT_EQ(graph, GraphRecords(f.Doc(), RecordSeparator::Comma));
    EXPECT_EQ(std::count(graph.begin(), graph.end(), '\n'),
              1 + f.Doc().GetCurrentEntry().GetGraphPoints());
    table.close();
    table.remove();
    EXPECT_TRUE(f.ui.Texts().empty());

    f.Main().m_fnAskExportName = [](const QString&)
    { return QStringLiteral("/nonexistent-folder/out.csv"); };
    f.Command("Export");
    ASSERT_EQ(f.ui.Texts().size(), 1u);
    EXPECT_NE(f.ui.Texts()[0].find("/nonexistent-folder/out.csv"), std::string::npos);
}

TEST(Menus, CommandsThatNeedADocumentSayWhenThereIsNone)
{
    AppFixture f;
    // With the flag clear, Close has nothing to ask, so the only message expected below is the one
    // from SelectConditions.
    f.Doc().SetModifiedFlag(false);
    f.Command("Close");
    AppFixture::Settle();
    // Stops the test if a document is left. From here on Child() and Doc() must not be used, since
    // they dereference the active child window.
    ASSERT_EQ(f.Main().ActiveDocument(), nullptr);
    // trigger() does nothing on a disabled action, so the message also shows that this command
    // stays enabled without a document, unlike the four checked at the end.
    f.Command("SelectConditions");
    EXPECT_EQ(f.ui.Texts(),
              (std::vector<std::string>{"Need an active document to select the conditions for!"}));
    EXPECT_EQ(f.Main().windowTitle(), "Kivra");
    for (const char* szName : {"Copy", "EditCartridge", "EditConditions", "EditFirearm"})
        EXPECT_FALSE(f.Main().Action(szName)->isEnabled()) << szName;
}

TEST(Framework, NewDocumentsAreNumberedAndNewWindowFollowsTheDocument)
{
    AppFixture f;
    f.Command("New");
    EXPECT_EQ(f.Main().windowTitle(), "Kivra - [Kivra2]");
    f.Command("NewWindow");
    CKivraDoc& doc = f.Doc();
    const auto frames = f.app.Docs().Frames(&doc);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->windowTitle(), "Kivra2:1");
    EXPECT_EQ(frames[1]->windowTitle(), "Kivra2:2");
    // A value typed in one window reaches the other window's bar and view.
    f.Type(frames[1]->TableBar()->ValueField(0), "60");
    EXPECT_EQ(doc.GetCurrentEntry().ColumnValueAt(0), 60);
    EXPECT_EQ(frames[0]->TableBar()->ValueField(0)->text(), "60");
    // So does another independent variable chosen in one of them.
    QComboBox* pBox = frames[1]->TableBar()->IndependentBox();
    const int i = pBox->findText("Wind (mph)");
    pBox->setCurrentIndex(i);
    emit pBox->activated(i);
    EXPECT_EQ(frames[0]->TableBar()->IndependentBox()->currentText(), "Wind (mph)");
    EXPECT_EQ(frames[0]->TableBar()->RangeField()->text(), "100");
    // The view mode is the document's: both windows show it.
    f.Command("Graphic");
    EXPECT_EQ(doc.GetViewMode(), ViewMode::Graph);
    for (CChildFrame* pFrame : frames)
    {
        EXPECT_TRUE(pFrame->GraphBar()->isVisible());
        EXPECT_FALSE(pFrame->TableBar()->isVisible());
        EXPECT_EQ(pFrame->GetView()->GetMode(), ViewMode::Graph);
    }
    f.Command("Table");
    // A minimised window keeps up as well.
    frames[0]->showMinimized();
    f.Main().MdiArea()->setActiveSubWindow(frames[1]);
    AppFixture::Settle();
    f.Type(frames[1]->TableBar()->ValueField(1), "120");
    EXPECT_EQ(doc.GetCurrentEntry().ColumnValueAt(1), 120);
    EXPECT_EQ(frames[0]->TableBar()->ValueField(1)->text(), "120");
    frames[0]->showNormal();
    AppFixture::Settle();
    // Closing one of two windows asks nothing.
    frames[1]->close();
    AppFixture::Settle();
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.app.Docs().Frames(&doc).size(), 1u);
    // The typed value is not saved: the title marks the document modified.
    EXPECT_EQ(f.app.Docs().Frames(&doc)[0]->windowTitle(), "Kivra2*");
}

TEST(Framework, ClosingAModifiedDocumentAsksToSave)
{
    AppFixture f;
    f.Type(f.Child().TableBar()->ValueField(0), "75");
    ASSERT_TRUE(f.Doc().IsModified());
    // The answer has to be in place before the command, since the question comes up while the
    // command runs.
    f.ui.Answer({MessageResult::Cancel});
    f.Command("Close");
    AppFixture::Settle();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "Save changes to Kivra1?");
    EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(f.app.Docs().DocumentCount(), 1);
    // Cancel left the document open and modified, so the second close asks again, this time
    // through the window instead of the menu. The message list was not cleared, hence two in
    // total.
    f.ui.Answer({MessageResult::No});
    f.Child().close();
    AppFixture::Settle();
    EXPECT_EQ(f.ui.messages.size(), 2u);
    EXPECT_EQ(f.app.Docs().DocumentCount(), 0);
}

TEST(Framework, SaveCloseOpenGivesTheSameDocument)
{
    AppFixture f;
    CTableBar& bar = *f.Child().TableBar();
    f.Type(bar.ValueField(4), "333");
    const QString path = f.dir.filePath("saved");
    f.app.Docs().m_fnAskSaveName = [&](const QString&) { return path; };
    f.Command("Save");
    const QString file = path + ".kvd";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(f.Doc().IsModified());
    EXPECT_EQ(f.Main().windowTitle(), "Kivra - [saved.kvd]");
    f.Command("Close");
    AppFixture::Settle();
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.app.Docs().RecentFiles().value(0), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(f.profile.GetString("Recent File List", "File1", ""),
              QFileInfo(file).absoluteFilePath().toStdString());

    ASSERT_NE(f.app.Docs().OpenDocument(file), nullptr);
    AppFixture::Settle();
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(4), 333);
    EXPECT_EQ(f.Child().TableBar()->ValueField(4)->text(), "333");
    EXPECT_FALSE(f.Doc().IsModified());
    // Opening it again only activates its window.
    f.app.Docs().OpenDocument(file);
    EXPECT_EQ(f.app.Docs().DocumentCount(), 1);

    // A recent file that has gone away reports the failure and leaves the list.
    f.Command("Close");
    AppFixture::Settle();
    ASSERT_TRUE(QFile::remove(file));
    QAction* pRecent = nullptr;
    for (QAction* pAction : f.Main().findChildren<QAction*>())
        if (pAction->text().endsWith("saved.kvd"))
            pRecent = pAction;
    ASSERT_NE(pRecent, nullptr);
    pRecent->trigger();
    EXPECT_FALSE(f.ui.messages.empty());
    EXPECT_TRUE(f.app.Docs().RecentFiles().isEmpty());
}

TEST(Printing, EachModePrintsItsPageCountToPdf)
{
    struct Case
    {
        const char* szMode;
        int iPages;
    };
    // "Range (yds)" has 16 dependents: three graphs on page 1, four on each later page.
    const Case cases[] = {{"Table", 1}, {"Graphic", 5}, {"Target", 1}};
    // The graph count works out as follows: 16 graphs less the 3 on page 1 leaves 13, which at 4 a
    // page fill three pages and put one graph on a fourth, so 1 + 4 = 5 pages.
    for (const Case& c : cases)
    {
        AppFixture f;
        f.Command(c.szMode);
        const QString pdf = f.dir.filePath("out.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        EXPECT_EQ(f.Child().GetView()->PageCount(), c.iPages) << c.szMode;
        EXPECT_TRUE(f.Child().GetView()->PrintDocument(printer)) << c.szMode;
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.szMode;
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF")) << c.szMode;
        // Counts the page objects in the raw PDF. The character after the word Page keeps the page
        // tree's "/Type /Pages" out of the count.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                      bytes.count("/Type /Page "),
                  c.iPages)
            << c.szMode;
    }
}

TEST(Placement, WindowRectangleSurvivesARestartAlsoWhenMaximised)
{
    QTemporaryDir settings;
    CQtProfile profile(settings.filePath(QStringLiteral("Kivra.conf")));
    {
        AppFixture f(&profile);
        f.Main().showNormal();
        // A place on the (800 × 800) offscreen screen: a saved place is fitted to the screen.
        f.Main().setGeometry(120, 90, 600, 500);
        AppFixture::Settle();
        f.Main().showMaximized();
        AppFixture::Settle();
        f.app.ExitInstance();
    }
    EXPECT_EQ(profile.GetInt("Settings", "WinLeft", -1), 120);
    EXPECT_EQ(profile.GetInt("Settings", "WinTop", -1), 90);
    EXPECT_EQ(profile.GetInt("Settings", "WinRight", -1), 720);
    EXPECT_EQ(profile.GetInt("Settings", "WinBottom", -1), 590);
    // The screen's own place keeps the state too: the window comes back maximised, with the
    // same rectangle to return to.
    {
        AppFixture f(&profile);
        EXPECT_TRUE(f.Main().isMaximized());
        EXPECT_EQ(f.Main().normalGeometry(), QRect(120, 90, 600, 500));
        f.Main().showNormal();
        AppFixture::Settle();
        f.app.ExitInstance();
    }
    {
        AppFixture f(&profile);
        EXPECT_FALSE(f.Main().isMaximized());
        EXPECT_EQ(f.Main().geometry(), QRect(120, 90, 600, 500));
    }
}

TEST(Placement, EachScreenKeepsItsOwnPlace)
{
    MemoryProfile profile;
    QString key;
    {
        AppFixture f(&profile);
        f.Main().showNormal();
        f.Main().setGeometry(100, 80, 500, 400);
        AppFixture::Settle();
        key = ScreenKey(f.Main().screen()->name(), f.Main().screen()->size());
        f.app.ExitInstance();
    }
    EXPECT_EQ(profile.GetString("Screens", key.toStdString(), ""), "100,80,600,480,0");
    // Another place kept for this screen wins over the last place on any screen; a damaged one
    // is passed over.
    profile.WriteString("Screens", key.toStdString(), "40,30,540,430,0");
    {
        AppFixture f(&profile);
        EXPECT_EQ(f.Main().geometry(), QRect(40, 30, 500, 400));
    }
    profile.WriteString("Screens", key.toStdString(), "40,30,x,430,0");
    profile.WriteInt("Settings", "WinLeft", 100);
    profile.WriteInt("Settings", "WinTop", 80);
    profile.WriteInt("Settings", "WinRight", 600);
    profile.WriteInt("Settings", "WinBottom", 480);
    {
        AppFixture f(&profile);
        EXPECT_EQ(f.Main().geometry(), QRect(100, 80, 500, 400));
    }
}

TEST(Menus, UsualCommandsHaveTheDesktopsKeySequencesShownInTheMenus)
{
    AppFixture f;
    const struct
    {
        const char* szName;
        QKeySequence::StandardKey key;
    } cases[] = {
        {"New", QKeySequence::New},
        {"Open", QKeySequence::Open},
        {"Save", QKeySequence::Save},
        {"SaveAs", QKeySequence::SaveAs},
        {"Print", QKeySequence::Print},
        {"Close", QKeySequence::Close},
        {"Exit", QKeySequence::Quit},
        {"Copy", QKeySequence::Copy},
        {"HelpTopics", QKeySequence::HelpContents},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szName);
        QAction* pAction = f.Main().Action(QString::fromLatin1(c.szName));
        ASSERT_NE(pAction, nullptr);
        EXPECT_FALSE(pAction->shortcut().isEmpty());
        // Every binding of the desktop (Close has two on Linux); the usual one where the
        // platform has none.
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(c.key);
        if (!bindings.isEmpty())
        {
            EXPECT_EQ(pAction->shortcuts(), bindings);
        }
    }
}

TEST(Menus, OpenRecentListsTheDocumentsAndClearEmptiesIt)
{
    AppFixture f;
    QMenu* pRecent = f.Main().findChild<QMenu*>("RecentMenu");
    ASSERT_NE(pRecent, nullptr);
    QAction* pClear = f.Main().Action("ClearRecent");
    EXPECT_FALSE(pClear->isEnabled());
    const QString first = f.dir.filePath("first.kvd");
    const QString second = f.dir.filePath("second.kvd");
    f.app.Docs().AddRecentFile(first);
    f.app.Docs().AddRecentFile(second);
    AppFixture::Settle();
    QStringList labels;
    for (QAction* pAction : pRecent->actions())
        if (!pAction->isSeparator() && pAction != pClear)
            labels << pAction->text();
    EXPECT_EQ(labels, QStringList({"&1 second.kvd", "&2 first.kvd"}));
    EXPECT_TRUE(pClear->isEnabled());
    pClear->trigger();
    AppFixture::Settle();
    EXPECT_TRUE(f.app.Docs().RecentFiles().isEmpty());
    EXPECT_EQ(f.profile.GetString("Recent File List", "File1", "x"), "");
    EXPECT_FALSE(pClear->isEnabled());
}

TEST(TableBar, FieldsAndCellsKeepTheFullStopUnderACommaLocale)
{
    AppFixture f;
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    CTableBar& bar = *f.Child().TableBar();
    QComboBox* pBox = bar.IndependentBox();
    const int i = pBox->findText("B.C.");
    pBox->setCurrentIndex(i);
    emit pBox->activated(i);
    EXPECT_EQ(bar.ValueField(1)->text(), "0.25");
    f.Type(bar.ValueField(1), "0.35");
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(1), 0.35);
    f.Paint();
    f.Command("Copy");
    EXPECT_NE(f.ui.clipboard.find("  0.350"), std::string::npos);
}

TEST(Menus, HelpTopicsShowsTheContentsPage)
{
    AppFixture f;
    f.Command("HelpTopics");
    QTextBrowser* pBrowser = nullptr;
    for (QWidget* pTop : QApplication::topLevelWidgets())
        if (pTop->isVisible() && pTop->windowTitle() == "Kivra Help")
            pBrowser = pTop->findChild<QTextBrowser*>();
    ASSERT_NE(pBrowser, nullptr);
    EXPECT_EQ(pBrowser->documentTitle(), "Kivra Help");
    EXPECT_TRUE(pBrowser->toPlainText().contains("The table"));
    // Escape closes it.
    QPointer<QWidget> pHelp = pBrowser->window();
    QApplication::setActiveWindow(pHelp);
    QTest::keyClick(pBrowser, Qt::Key_Escape);
    AppFixture::Settle();
    EXPECT_TRUE(pHelp.isNull() || !pHelp->isVisible());
}

TEST(Framework, ExitAsksForEveryModifiedDocumentAndCancelKeepsTheProgram)
{
    AppFixture f;
    f.Type(f.Child().TableBar()->ValueField(0), "75");
    f.ui.Answer({MessageResult::Cancel});
    // Cancel in the question makes close() return false, and the document stays open. The No given
    // next lets the same call succeed.
    EXPECT_FALSE(f.Main().close());
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Save changes to Kivra1?"});
    EXPECT_EQ(f.app.Docs().DocumentCount(), 1);
    f.ui.Answer({MessageResult::No});
    EXPECT_TRUE(f.Main().close());
    AppFixture::Settle();
    EXPECT_EQ(f.app.Docs().DocumentCount(), 0);
}

TEST(Menus, CopyAfterTheFirstDrawGivesTheReportOfEverySample)
{
    for (const char* szName :
         {"sample_bc_fixed300", "sample_range_308_long", "sample_v1_mv_pistol", "sample_zero_223"})
    {
        AppFixture f;
        const QString path = QStringLiteral(KIVRA_TEST_DATA "/fixtures/%1.kvd").arg(szName);
        ASSERT_NE(f.app.Docs().OpenDocument(path), nullptr) << szName;
        AppFixture::Settle();
        f.Paint();
        f.Command("Copy");
        QFile expected(QStringLiteral(KIVRA_TEST_DATA "/fixtures/%1.kvd.expected").arg(szName));
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << szName;
        std::string want = expected.readAll().toStdString();
        std::string got = f.ui.clipboard;
        // Compare from the second line on: the report's lines with the clipboard's line ends.
        const std::string plain = got + '\n';
        EXPECT_EQ(got.find('\r'), std::string::npos) << szName;
        // The first line holds the creation data and is cut off on both sides. The clipboard text
        // lacks the file's last line end, so one is added to it. An expected file without a line
        // end would make substr throw, as find then returns npos.
        EXPECT_EQ(plain.substr(plain.find('\n')), want.substr(want.find('\n'))) << szName;
    }
}

TEST(Framework, MainTitleNamesTheActiveDocumentAlsoWhenItsWindowIsMaximised)
{
    AppFixture f;
    f.Child().showMaximized();
    AppFixture::Settle();
    EXPECT_EQ(f.Main().windowTitle(), "Kivra - [Kivra1]");
    f.Command("New");
    AppFixture::Settle();
    EXPECT_EQ(f.Main().windowTitle(), "Kivra - [Kivra2]");
    f.Child().showNormal();
    AppFixture::Settle();
    // The brackets belong to a maximised document window; once restored, its name stands bare.
    EXPECT_EQ(f.Main().windowTitle(), "Kivra - Kivra2");
}

TEST(Idle, ThePoolIsToppedUpWhileTheProgramIsIdle)
{
    AppFixture f;
    CRandGather* pPool = f.app.GetPool();
    ASSERT_NE(pPool, nullptr);
    EXPECT_EQ(pPool->GetCount(), 10000);
    unsigned char buffer[20];
    // Takes 20 bytes out so that the idle work has something to replace.
    ASSERT_EQ(pPool->Read(buffer, 20), 20);
    // Input starts a new idle period; the pool fills again once nothing happens for a while.
    QTest::mouseMove(f.Child().GetView()->viewport(), QPoint(10, 10));
    // Waits for the count itself rather than for a set time, because refilling starts only after a
    // quiet spell.
    EXPECT_TRUE(WaitUntil([&] { return pPool->GetCount() == 10000; }));
}

TEST(Placement, WithoutSettingsThePlatformsPositionIsWrittenBackAtExit)
{
    MemoryProfile profile;
    QRect placed;
    {
        AppFixture f(&profile);
        // Read while the window still exists; the expected values are needed after the fixture has
        // gone.
        placed = f.Main().geometry();
        f.app.ExitInstance();
    }
    EXPECT_EQ(profile.GetInt("Settings", "WinLeft", -1), placed.left());
    EXPECT_EQ(profile.GetInt("Settings", "WinTop", -1), placed.top());
    // QRect::right() is left + width - 1, one less than what is stored, so the edge is added up by
    // hand.
    EXPECT_EQ(profile.GetInt("Settings", "WinRight", -1), placed.left() + placed.width());
    EXPECT_EQ(profile.GetInt("Settings", "WinBottom", -1), placed.top() + placed.height());
}

TEST(Robustness, AbsurdValuesInTheBarsDrawWithoutHarm)
{
    AppFixture f;
    CTableBar& table = *f.Child().TableBar();
    // Each value is taken, and its column either fails with its reason or shows its cells.
    const struct
    {
        const char* szValue;
        const char* szShown;
        const char* szError; // none: the column computes
    } ranges[] = {
        {"1e300", "1e+300", "Unable to calculate ballistics for this range."},
        {"-1e300", "-1e+300", "Range must be greater than or equal to 0."},
        {"-5", "-5", "Range must be greater than or equal to 0."},
        {"0", "0", "Unable to calculate ballistics for this range."},
        {"1e-300", "1e-300", nullptr},
        {"20000", "20000", "Unable to calculate ballistics for this range."},
        {"4.9e-324", "4.9e-324", nullptr},
    };
    for (const auto& r : ranges)
    {
        f.Type(table.ValueField(2), r.szValue);
        f.Paint();
        const TableColumn& column = f.Doc().GetCurrentEntry().Column(2);
        EXPECT_EQ(column.m_dValue, std::strtod(r.szValue, nullptr)) << r.szValue;
        EXPECT_EQ(table.ValueField(2)->text(), r.szShown) << r.szValue;
        if (r.szError)
        {
            EXPECT_EQ(column.m_error.value_or(""), r.szError) << r.szValue;
            EXPECT_EQ(f.ui.status[0], std::string("Column 3: ") + r.szError) << r.szValue;
        }
        else
        {
            EXPECT_FALSE(column.m_error) << r.szValue;
            ASSERT_FALSE(column.m_cells.empty()) << r.szValue;
            EXPECT_EQ(column.m_cells[0].value_or(""), "0.00") << r.szValue;
        }
    }
    QComboBox* pBox = table.IndependentBox();
    const int i = pBox->findText("B.C.");
    pBox->setCurrentIndex(i);
    emit pBox->activated(i);
    f.Type(table.RangeField(), "10000");
    f.Type(table.ValueField(0), "1e308");
    f.Paint();
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetFixedRange(), 10000);
    EXPECT_EQ(f.ui.status[0], "Column 1: Invalid value for ballistic coefficient.");

    f.Command("Graphic");
    CGraphViewBar& graph = *f.Child().GraphBar();
    f.Type(graph.StartField(), "-1e308");
    f.Type(graph.StopField(), "1e308");
    f.Type(graph.PointsField(), "100");
    f.Paint();
    f.Type(graph.StopField(), "-1e308");
    f.Paint();
    const IndependentVariable& entry = f.Doc().GetCurrentEntry();
    EXPECT_EQ(entry.GetGraphFrom(), -1e308);
    EXPECT_EQ(entry.GetGraphTo(), 1e308);
    EXPECT_EQ(entry.GetGraphPoints(), 100);
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Start must be less than the stop."});
    EXPECT_EQ(f.ui.status[0].rfind("X value of ", 0), 0u) << f.ui.status[0];

    f.Command("Target");
    f.Paint();
    EXPECT_EQ(f.Doc().GetViewMode(), ViewMode::Target);
    EXPECT_TRUE(f.Child().TargetBar()->isVisible());
    EXPECT_EQ(f.Doc().GetShots().m_dHitPercent, 100.0);
}

// View > Drag Model: a radio group of the active document's model; a choice is a document
// change that recomputes the table.
TEST(ViewMenu, DragModelIsARadioGroupOfTheDocument)
{
    AppFixture f;
    f.Paint();
    QAction* pZone = f.Main().Action("DragZone");
    QAction* pG1 = f.Main().Action("DragG1");
    QAction* pG7 = f.Main().Action("DragG7");
    ASSERT_TRUE(pZone && pG1 && pG7);
    EXPECT_EQ(pZone->text(), "&Zone model");
    // Every standard table is offered.
    const struct
    {
        const char* name;
        const char* text;
    } tables[] = {{"DragG1", "G&1 table"}, {"DragG7", "G&7 table"}, {"DragG2", "G&2 table"},
                  {"DragG5", "G&5 table"}, {"DragG6", "G&6 table"}, {"DragG8", "G&8 table"},
                  {"DragGI", "G&I table"}, {"DragGS", "G&S table"}, {"DragRA4", "&RA4 table"}};
    for (const auto& t : tables)
    {
        QAction* pAction = f.Main().Action(t.name);
        ASSERT_TRUE(pAction) << t.name;
        EXPECT_EQ(pAction->text().toStdString(), t.text);
        EXPECT_TRUE(pAction->isEnabled());
    }
    EXPECT_EQ(f.Main().Action("DragG5")->statusTip(),
              "Compute a point-mass trajectory with the G5 drag table.");
    EXPECT_TRUE(pZone->isChecked());
    EXPECT_FALSE(pG7->isChecked());
    const std::string zone = HeadlessTableReport(f.Doc());

    // The cartridge has no G7 BC: the G7 table is refused with where to enter one.
    f.ui.messages.clear();
    f.Command("DragG7");
    EXPECT_EQ(f.Doc().GetDragModel(), DragModel::Zone);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].text.find("G7 BC"), std::string::npos);
    EXPECT_FALSE(pG7->isChecked());
    Cartridge c = f.Doc().GetBallistics().GetCartridge();
    c.SetBC7(0.22);
    f.Doc().SetCartridge(c, false);
    f.Doc().SetModifiedFlag(false);

    f.Command("DragG7");
    EXPECT_EQ(f.Doc().GetDragModel(), DragModel::G7);
    EXPECT_TRUE(f.Doc().IsModified());
    EXPECT_TRUE(pG7->isChecked());
    EXPECT_FALSE(pZone->isChecked());
    EXPECT_FALSE(pG1->isChecked());
    f.Paint();
    const std::string g7 = HeadlessTableReport(f.Doc());
    EXPECT_NE(g7.find("Drag model: G7 table"), std::string::npos);
    EXPECT_NE(g7, zone);

    // View > Zone Model Curve, on by default, is the graphs' second curve.
    QAction* pCurve = f.Main().Action("ZoneCurve");
    ASSERT_TRUE(pCurve);
    EXPECT_TRUE(pCurve->isChecked());
    EXPECT_TRUE(f.Main().ShowsZoneCurve());
    pCurve->trigger();
    EXPECT_FALSE(f.Main().ShowsZoneCurve());
    EXPECT_EQ(f.Doc().GetDragModel(), DragModel::G7);

    f.Command("DragZone");
    EXPECT_EQ(f.Doc().GetDragModel(), DragModel::Zone);
    EXPECT_TRUE(pZone->isChecked());
    // Past the created line the zone model's table is today's again.
    EXPECT_EQ(HeadlessTableReport(f.Doc()).substr(zone.find('\n')), zone.substr(zone.find('\n')));
}

// A first start points at the walk-through, which the Help menu opens; later starts do not.
TEST(Menus, AFirstStartPointsAtTheFirstRangeCard)
{
    MemoryProfile profile;
    {
        AppFixture f(&profile);
        bool bHinted = false;
        for (QLabel* pLabel : f.Main().findChildren<QLabel*>())
            bHinted = bHinted || pLabel->text().startsWith("New to Kivra?");
        EXPECT_TRUE(bHinted);
        EXPECT_EQ(profile.GetInt("Settings", "FirstRunHint", 0), 1);
        f.Command("FirstCard");
        QTextBrowser* pBrowser = nullptr;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            if (pTop->isVisible() && pTop->windowTitle() == "Kivra Help")
                pBrowser = pTop->findChild<QTextBrowser*>();
        ASSERT_NE(pBrowser, nullptr);
        EXPECT_EQ(pBrowser->documentTitle(), "Your first range card");
        pBrowser->window()->close();
    }
    bool bHinted = false;
    {
        AppFixture f(&profile);
        for (QLabel* pLabel : f.Main().findChildren<QLabel*>())
            bHinted = bHinted || pLabel->text().startsWith("New to Kivra?");
    }
    EXPECT_FALSE(bHinted);
}

// A range card without typing ten numbers: Fill offers 100 by 100 for a range and commits the
// ten values as if typed; any quantity starts from the bar's own first value and step.
TEST(TableBar, FillSetsTheTenValuesFromAFirstValueAndAStep)
{
    AppFixture f;
    CTableBar* pBar = f.Child().TableBar();
    QString shownFirst, shownStep;
    {
        ModalScript script(
            [&](CExchangeDialog& dlg)
            {
                shownFirst = dlg.findChild<QLineEdit*>("editFirst")->text();
                shownStep = dlg.findChild<QLineEdit*>("editStep")->text();
                return PressOK(dlg);
            });
        pBar->FillButton()->click();
        EXPECT_EQ(script.opened, 1);
    }
    AppFixture::Settle();
    EXPECT_EQ(shownFirst, "100");
    EXPECT_EQ(shownStep, "100");
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(i), 100.0 * (i + 1)) << i;
        EXPECT_EQ(pBar->ValueField(i)->text(), QString::number(100 * (i + 1))) << i;
    }
    EXPECT_TRUE(f.Doc().IsModified());

    // A step of a tenth gives the tenths as typed, and Cancel changes nothing.
    {
        ModalScript script(
            [&](CExchangeDialog& dlg)
            {
                dlg.findChild<QLineEdit*>("editFirst")->setText("0.1");
                dlg.findChild<QLineEdit*>("editStep")->setText("0.1");
                return PressOK(dlg);
            });
        pBar->FillButton()->click();
    }
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(2), 0.3);
    EXPECT_EQ(pBar->ValueField(2)->text(), "0.3");
    {
        ModalScript script([&](CExchangeDialog&) { return int(QDialog::Rejected); });
        pBar->FillButton()->click();
    }
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(9), 1.0);
}

// A new document of the window starts zeroed at 100 yd; the headless report of a new document
// keeps the engine's defaults (a sight angle of 10 MOA), as every saved document keeps its own.
TEST(Framework, NewDocumentsOfTheWindowAreZeroedAtAHundredYards)
{
    AppFixture f;
    const Firearm& firearm = f.Doc().GetBallistics().GetFirearm();
    EXPECT_TRUE(firearm.HasZeroRange());
    EXPECT_DOUBLE_EQ(firearm.GetZeroRange(), 100 * 3 * 12 * 0.0254);
    EXPECT_FALSE(f.Doc().IsModified());
    EXPECT_FALSE(f.Doc().CanUndo());
    // Fired along the sight at 100 yd, the bullet meets the line of sight there.
    Ballistics b = f.Doc().GetBallistics();
    b.CalcAtRange(100 * 3 * 12 * 0.0254);
    EXPECT_NEAR(b.Height().meters(), 0.0, 0.0005);

    IndependentVariableList list;
    CKivraDoc headless(list);
    headless.OnNewDocument();
    EXPECT_FALSE(headless.GetBallistics().GetFirearm().HasZeroRange());
}

// A field's prompt shown in the status bar while a dialog was open does not stay once the main
// window is active again: the program's own message comes back.
TEST(Framework, PromptsOfAClosedDialogLeaveTheStatusBar)
{
    AppFixture f;
    QLabel* pMessage = f.Main().findChild<QLabel*>(QStringLiteral("statusMessage"));
    ASSERT_NE(pMessage, nullptr);
    f.Main().SetMessageText(QStringLiteral("Document saved"));
    QStatusTipEvent tip(QStringLiteral("The bullet's mass"));
    QCoreApplication::sendEvent(&f.Main(), &tip);
    EXPECT_EQ(pMessage->text(), "The bullet's mass");
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&f.Main(), &activate);
    EXPECT_EQ(pMessage->text(), "Document saved");

    // A dialog that closes takes its prompt along, whether or not the window is activated.
    QDialog dialog(&f.Main());
    dialog.show();
    QCoreApplication::sendEvent(&f.Main(), &tip);
    EXPECT_EQ(pMessage->text(), "The bullet's mass");
    dialog.hide();
    EXPECT_EQ(pMessage->text(), "Document saved");
}
