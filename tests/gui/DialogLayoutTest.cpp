// What the user sees of the record dialogs and calculators: Tab moves through every dialog top
// to bottom and, within a row, left to right; fields line up, read-only values look read-only,
// long texts show from their beginning, captions are not cut short, every dialog fits a small
// screen.

#include "DialogRecordFixture.h"

#include "engine/Ballistics.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/DopeCardDialog.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/ImportDragCurve.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"
#include "gui/dialogs/StationPressureCalc.h"
#include "gui/dialogs/TruingCalc.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// The widgets Tab reaches, in the order it reaches them.
std::vector<QWidget*> TabChain(QWidget* pDialog)
{
    // A widget enters the list if it takes focus by Tab, would be visible with the dialog shown,
    // lies inside the dialog and has no focus proxy. A widget with a proxy passes its focus on to
    // another one, so it is no stop of its own.
    std::vector<QWidget*> chain;
    // Qt keeps the focus chain as a ring, so a walk that starts after the dialog ends when it
    // arrives back at it.
    QWidget* p = pDialog->nextInFocusChain();
    // The guard ends the walk after 500 steps should the dialog not turn up again, so a broken
    // chain gives a failed check instead of a test that hangs.
    for (int guard = 0; p != pDialog && guard < 500; ++guard, p = p->nextInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && p->isVisibleTo(pDialog) &&
            pDialog->isAncestorOf(p) && !p->focusProxy())
            chain.push_back(p);
    return chain;
}

// Compares each stop of the Tab chain with the one before it, by their top left corners: a step
// within a row must go right, a step between rows must go down. The dialog has to be open already.
void ExpectReadingOrder(QWidget* pDialog, const char* pszName)
{
    // Brings the dialog to its preferred size, so that the positions read below are those of the
    // finished layout.
    pDialog->adjustSize();
    const std::vector<QWidget*> chain = TabChain(pDialog);
    // Demands at least three stops. An empty chain would otherwise pass without one comparison.
    ASSERT_GT(chain.size(), 2u) << pszName;
    // Rows are told apart by their top edges; controls of one row may differ by a few pixels.
    constexpr int kRowTolerance = 8;
    for (size_t i = 1; i < chain.size(); ++i)
    {
        // Controls may sit in nested containers with coordinates of their own, so both corners are
        // mapped into the dialog's coordinates before they are compared.
        const QPoint a = chain[i - 1]->mapTo(pDialog, QPoint(0, 0));
        const QPoint b = chain[i]->mapTo(pDialog, QPoint(0, 0));
        // Tops at 100 and 106 count as one row and are compared by x; tops at 100 and 109 count as
        // two rows and are compared by y.
        const bool bSameRow = std::abs(a.y() - b.y()) <= kRowTolerance;
        const bool bInOrder = bSameRow ? b.x() > a.x() : b.y() > a.y();
        // EXPECT rather than ASSERT, so that one run names all the pairs of a dialog that are out
        // of order.
        EXPECT_TRUE(bInOrder) << pszName << ": " << chain[i - 1]->objectName().toStdString()
                              << " then " << chain[i]->objectName().toStdString();
    }
}

TEST(DialogTabOrder, EveryDialogReadsTopToBottom)
{
    RecordFixture f;
    // A select dialog with nothing to show starts a record of its own, "New 01". One record in
    // each list gives the three select dialogs something to open on.
    f.store.m_cartridges.Add(Cartridge());
    f.store.m_firearms.Add(Firearm());
    f.store.m_conditions.Add(Conditions());
    Ballistics b;
    std::vector<std::pair<const char*, std::unique_ptr<CExchangeDialog>>> dialogs;
    dialogs.emplace_back("CalcBCViaVelocity", new CalcBCViaVelocity(&b, f.ui));
    dialogs.emplace_back("CalcBCViaDrop", new CalcBCViaDrop(&b, f.ui));
    dialogs.emplace_back("VelocityViaChrono", new VelocityViaChrono(&b, f.ui));
    dialogs.emplace_back("VelocityViaDrop", new VelocityViaDrop(&b, f.ui));
    dialogs.emplace_back("SightAngleCalc", new SightAngleCalc(&b, f.ui));
    dialogs.emplace_back("MVSDevCalc", new MVSDevCalc(&b, f.ui));
    dialogs.emplace_back("CCalcAcc", new CCalcAcc(&b, f.ui));
    dialogs.emplace_back("CCalcAccGroups", new CCalcAccGroups(&b, f.ui));
    dialogs.emplace_back("CartridgeSelect", new CartridgeSelect(f.WithDoc()));
    dialogs.emplace_back("ConditionsSelect", new ConditionsSelect(f.WithDoc()));
    dialogs.emplace_back("FirearmSelect", new FirearmSelect(f.WithDoc()));
    dialogs.emplace_back("EditDocCartridge", new EditDocCartridge(f.WithDoc()));
    dialogs.emplace_back("EditDocConditions", new EditDocConditions(f.WithDoc()));
    dialogs.emplace_back("EditDocFirearm", new EditDocFirearm(f.WithDoc()));
    // A second fixture with its own document, so that the ten-knot cartridge does not replace the
    // one the plain EditDocCartridge above is opened on.
    RecordFixture knots;
    // The edit dialog takes its cartridge from the document and not from the store's list, so the
    // knots have to be put here.
    knots.doc->SetCartridge(TenKnotCartridge(), false);
    dialogs.emplace_back("EditDocCartridge, ten knots", new EditDocCartridge(knots.WithDoc()));
    for (auto& [name, dlg] : dialogs)
    {
        dlg->Open();
        // Lets pending show and layout events run before positions are read.
        QApplication::processEvents();
        ExpectReadingOrder(dlg.get(), name);
        // Put away before the next one opens, so that the dialogs are checked one at a time.
        dlg->hide();
    }
}

// The x of a field's left edge in the dialog's coordinates, so that fields of different containers
// can be compared.
int Left(QWidget* pDialog, const char* pszName)
{
    return Find<QWidget>(pDialog, pszName)->mapTo(pDialog, QPoint(0, 0)).x();
}

// Base is the colour a line edit paints behind its text. The Active group is named outright, so
// the answer does not depend on whether the test's window has the focus.
QColor Background(QWidget* pDialog, const char* pszEdit)
{
    return Find(pDialog, pszEdit)->palette().color(QPalette::Active, QPalette::Base);
}

TEST(DialogLayout, FieldsOfOneColumnStartAtOneEdge)
{
    RecordFixture f;
    ConditionsSelect conditions(f.WithDoc());
    EditDocConditions editConditions(f.WithDoc());
    EditDocFirearm editFirearm(f.WithDoc());
    // Two fields of one dialog, by object name, whose left edges must agree. The dialog is one of
    // the test's locals and is not owned here.
    struct Case
    {
        CExchangeDialog* dialog;
        const char* above;
        const char* below;
    };
    const Case cases[] = {
        {&conditions, "editShotsPerGroup", "editGroupSize"},
        {&conditions, "editShotsPerGroup", "editGroupSimulations"},
        {&editConditions, "editShotsPerGroup", "editGroupSize"},
        {&editFirearm, "editOffset", "editPower"},
    };
    for (const Case& c : cases)
    {
        c.dialog->Open();
        c.dialog->adjustSize();
        // Compared to the pixel: a field shifted by one pixel already looks ragged, so there is no
        // tolerance as there is for rows.
        EXPECT_EQ(Left(c.dialog, c.above), Left(c.dialog, c.below))
            << c.dialog->windowTitle().toStdString() << ": " << c.below;
    }
}

TEST(DialogLayout, ReadOnlyEditsTakeTheWindowBackground)
{
    RecordFixture f;
    // The factory record makes the edits read-only. The pistol, a user record, makes them editable
    // again except for Power.
    f.store.m_firearms.Add(MakeRecord<Firearm>("Factory rifle", false));
    Firearm pistol = MakeRecord<Firearm>("My pistol", true);
    pistol.SetSightType(SIGHT_IRON_PISTOL);
    f.store.m_firearms.Add(pistol);
    // Without this the dialog would open on the pistol, since the record added last is the current
    // one.
    f.store.m_firearms.SetCurrent(0);
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    // The application's palette for this kind of widget, not the field's own, which the dialog may
    // have changed.
    const QPalette standard = QApplication::palette(Find(&dlg, "editName"));
    const QColor window = standard.color(QPalette::Active, QPalette::Window);
    const QColor base = standard.color(QPalette::Active, QPalette::Base);
    // With a theme that paints both colours alike the checks below could not tell read-only from
    // editable, so the test stops here.
    ASSERT_NE(window, base);
    EXPECT_EQ(Background(&dlg, "editName"), window);
    EXPECT_EQ(Background(&dlg, "editPower"), window);

    // A user record's edits are editable again; its iron sight keeps Power read-only.
    Choose(Find<QComboBox>(&dlg, "recordBox"), "My pistol");
    EXPECT_EQ(Background(&dlg, "editName"), base);
    EXPECT_EQ(Background(&dlg, "editPower"), window);
}

TEST(DialogLayout, LongTextsShowTheirBeginning)
{
    RecordFixture f;
    Conditions c = MakeRecord<Conditions>("Cold morning", true);
    c.SetNotes("Shot from the bench at dawn; barometer read at the range, not corrected.");
    f.store.m_conditions.Add(c);
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    // Setting the text of a line edit leaves the cursor at its end, and a text too long for the
    // field is then scrolled to that end. A cursor at 0 shows the beginning.
    EXPECT_EQ(Find(&dlg, "editNotes")->cursorPosition(), 0);
}

// An 800 x 600 screen shows every dialog whole, with its title bar and frame.
TEST(DialogLayout, EveryCaptionFitsItsDialogAndEveryDialogFitsASmallScreen)
{
    RecordFixture f;
    Ballistics b;
    std::vector<std::unique_ptr<CExchangeDialog>> dialogs;
    dialogs.emplace_back(new CalcBCViaVelocity(&b, f.ui));
    dialogs.emplace_back(new CalcBCViaDrop(&b, f.ui));
    dialogs.emplace_back(new VelocityViaChrono(&b, f.ui));
    dialogs.emplace_back(new VelocityViaDrop(&b, f.ui));
    dialogs.emplace_back(new SightAngleCalc(&b, f.ui));
    dialogs.emplace_back(new MVSDevCalc(&b, f.ui));
    dialogs.emplace_back(new CCalcAcc(&b, f.ui));
    dialogs.emplace_back(new CCalcAccGroups(&b, f.ui));
    dialogs.emplace_back(new CartridgeSelect(f.WithDoc()));
    dialogs.emplace_back(new ConditionsSelect(f.WithDoc()));
    dialogs.emplace_back(new FirearmSelect(f.WithDoc()));
    dialogs.emplace_back(new EditDocCartridge(f.WithDoc()));
    dialogs.emplace_back(new EditDocConditions(f.WithDoc()));
    dialogs.emplace_back(new EditDocFirearm(f.WithDoc()));
    dialogs.emplace_back(new StationPressureCalc(5000, f.ui));
    dialogs.emplace_back(new DopeCardDialog(DopeCardSettings{}, f.ui));
    dialogs.emplace_back(new ImportDragCurve(f.WithDoc()));
    dialogs.emplace_back(new TruingCalc(&b, f.ui));
    // The cartridge dialogs at their tallest: ten BCs by Mach number, in both systems.
    RecordFixture knots;
    knots.doc->SetCartridge(TenKnotCartridge(), false);
    // The list dialog shows records of the store while the edit dialog shows the document's, so
    // the tall cartridge is needed in both places.
    knots.store.m_cartridges.Add(TenKnotCartridge());
    // Each pass adds two dialogs: with the 18 above, 22 are measured.
    for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
    {
        DialogContext ctx = knots.WithDoc();
        ctx.units = units;
        dialogs.emplace_back(new EditDocCartridge(ctx));
        dialogs.emplace_back(new CartridgeSelect(ctx));
    }
    for (auto& p : dialogs)
    {
        p->Open();
        p->adjustSize();
        // width() and height() leave the window's frame out, so the limits stay under the screen's
        // size: 10 pixels are kept for the frame at the sides, and 40 in height for the title bar
        // and frame.
        EXPECT_LE(p->width(), 790) << p->windowTitle().toStdString();
        EXPECT_LE(p->height(), 560) << p->windowTitle().toStdString();
        // The title bar is drawn by the window system, not by the dialog. The dialog's own font,
        // made bold to allow for a wider title, serves as the measure.
        QFont title = p->font();
        title.setBold(true);
        // Room for the caption and, beside it, the title bar's icon and buttons.
        EXPECT_GE(p->width(), QFontMetrics(title).horizontalAdvance(p->windowTitle()) + 100)
            << p->windowTitle().toStdString();
        // Titles read alike: no full stop at the end, and the calculators' words capitalised
        // but for the small ones (the truing calculator keeps its own name).
        const QString caption = p->windowTitle();
        EXPECT_FALSE(caption.endsWith(u'.')) << caption.toStdString();
        if (caption.startsWith("Calculate"))
        {
            // "Calculate BC via Drop" would pass: three words start with a capital and "via" is
            // one of the small words let through.
            for (const QString& word : caption.split(u' '))
                EXPECT_TRUE(word[0].isUpper() || word == "via" || word == "on" || word == "from")
                    << caption.toStdString();
        }
        p->hide();
    }
}
} // namespace
