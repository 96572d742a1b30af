// The cartridge dialogs' drag fields (More BCs, the drag curve, the powder) and the conditions'
// powder temperature: what is typed reaches the record in both systems of units, a field left
// as shown keeps the record's value, a schedule that cannot be flown is refused with its
// reason, Cancel changes nothing, and a drag table is chosen once the cartridge has its BCs.

#include "DialogRecordFixture.h"

#include "document/CommandSettings.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace
{
// Drives the cartridge and conditions dialogs through their named controls and checks what reaches
// the document and the lists. FunctionCurve supplies a three-point curve in the function form,
// which needs BCs to fly. TypeDragFields enters one set of values from kTyped, and
// ExpectDragFields checks the metric and kelvin values they must become, so both systems of units
// share one expectation. Tests build a new RecordFixture for each case, open a dialog on its
// context, type, and press OK or Cancel. Curves must be in the store before the dialog opens for
// the curve box to offer them.
DragCurve FunctionCurve(const char* pszName)
{
    DragCurve curve;
    curve.SetName(pszName);
    curve.SetUser(true);
    curve.SetForm(DragCurveForm::Function);
    curve.SetPoints({{0.0, 0.25}, {1.0, 0.4}, {3.0, 0.3}});
    return curve;
}

QComboBox* Box(QWidget* pDialog, const char* pszName)
{
    return Find<QComboBox>(pDialog, pszName);
}

// Values typed in each system for the same stored values.
struct Typed
{
    // The texts double as the expected display when the dialog is opened again, so they must be
    // written just as the dialog formats them, for example 609.6 and not 609.60.
    UnitSystem units;
    const char* band2;       // 2000 ft/s = 609.6 m/s
    const char* powderAt;    // 77 F = 25 C
    const char* sensitivity; // 1 ft/s per F = 0.54864 m/s per C
};
const Typed kTyped[] = {
    {UnitSystem::Customary, "2000", "77", "1"},
    {UnitSystem::Metric, "609.6", "25", "0.54864"},
};

// Two bands for the G2 table, the list's curve and the powder, typed into a cartridge dialog.
void TypeDragFields(QWidget* pDialog, const Typed& t)
{
    // Choosing a kind brings up the first row, already starting at 0, so only its BC is typed. The
    // second band needs Add before its fields are filled.
    Choose(Box(pDialog, "comboScheduleKind"), "By velocity band");
    EXPECT_EQ(Text(pDialog, "editRowAt1"), "0");
    Type(pDialog, "editRowBC1", "0.5");
    Click(pDialog, "buttonAddRow");
    Type(pDialog, "editRowAt2", t.band2);
    Type(pDialog, "editRowBC2", "0.55");
    Choose(Box(pDialog, "comboScheduleTable"), "G2 table");
    // The entry is found by its text, so the store must already hold a curve named Measured.
    Choose(Box(pDialog, "comboCurve"), "Measured");
    Type(pDialog, "editPowderAt", t.powderAt);
    Type(pDialog, "editSensitivity", t.sensitivity);
}

void ExpectDragFields(const Cartridge& c, const char* pszWhere)
{
    const BCSchedule& s = c.GetBCSchedule();
    // The ASSERT lines guard the reads below them: entry 1 is not read unless there are two. They
    // leave this function only, so the calling test goes on after a failure here.
    ASSERT_EQ(s.GetKind(), BCScheduleKind::Bands) << pszWhere;
    ASSERT_EQ(s.GetCount(), 2) << pszWhere;
    EXPECT_EQ(s.GetEntry(0).dAt, 0) << pszWhere;
    EXPECT_EQ(s.GetEntry(0).dBC, 0.5) << pszWhere;
    // 2000 ft/s times 0.3048 is 609.6 m/s. The tolerance takes up the rounding of the conversion;
    // the BCs have no unit and are compared exactly.
    EXPECT_NEAR(s.GetEntry(1).dAt, 609.6, 1e-9) << pszWhere;
    EXPECT_EQ(s.GetEntry(1).dBC, 0.55) << pszWhere;
    EXPECT_EQ(c.GetBCScheduleTable(), DragModel::G2) << pszWhere;
    ASSERT_NE(c.GetDragCurve(), nullptr) << pszWhere;
    EXPECT_STREQ(c.GetDragCurve()->curve.GetName(), "Measured") << pszWhere;
    // Stored in kelvin: 77 F is (77 - 32) / 1.8 = 25 C, and 25 + 273.15 = 298.15.
    EXPECT_NEAR(c.GetPowderTemperatureAt(), 298.15, 1e-9) << pszWhere;
    // Stored in m/s per degree C: 1 ft/s is 0.3048 m/s and a degree C spans 1.8 degrees F, so
    // 0.3048 * 1.8 = 0.54864.
    EXPECT_NEAR(c.GetPowderSensitivity(), 0.54864, 1e-12) << pszWhere;
}

TEST(DragFieldsDialog, EditCartridgeTakesTheBCsCurveAndPowderInBothSystems)
{
    for (const Typed& t : kTyped)
    {
        RecordFixture f;
        f.store.m_curves.Add(FunctionCurve("Measured"));
        DialogContext ctx = f.WithDoc();
        ctx.units = t.units;
        const char* where = UnitSystemName(t.units);
        Cartridge first;
        {
            EditDocCartridge dlg(ctx);
            dlg.Open();
            TypeDragFields(&dlg, t);
            EXPECT_EQ(Find<QLabel>(&dlg, "labelCurve")->text(),
                      "A drag function for a BC, 3 points, Mach 0 to 3")
                << where;
            EXPECT_EQ(Find<QLabel>(&dlg, "labelRowAt2")->text(),
                      t.units == UnitSystem::Metric ? "Above (m/s)" : "Above (fps)");
            // The G2 table flies the bands given for it in the same dialog.
            Choose(Box(&dlg, "comboDragModel"), "G2 table");
            ASSERT_EQ(PressOK(dlg), QDialog::Accepted) << where << ": " << f.ui.Texts().size();
            // A copy, not a reference, because the second OK below may write the document's
            // cartridge again and the two are then compared.
            first = f.doc->GetBallistics().GetCartridge();
            ExpectDragFields(first, where);
            EXPECT_EQ(f.doc->GetDragModel(), DragModel::G2) << where;
        }
        // Shown again as typed; OK with nothing changed keeps every value exactly.
        EditDocCartridge again(ctx);
        again.Open();
        EXPECT_EQ(Box(&again, "comboScheduleKind")->currentText(), "By velocity band") << where;
        EXPECT_EQ(Box(&again, "comboScheduleTable")->currentText(), "G2 table") << where;
        EXPECT_EQ(Box(&again, "comboCurve")->currentText(), "Measured") << where;
        EXPECT_EQ(Text(&again, "editRowAt2"), t.band2) << where;
        EXPECT_EQ(Text(&again, "editPowderAt"), t.powderAt) << where;
        // The unused rows exist as hidden controls, so Find succeeds. isVisibleTo asks whether the
        // row would show along with its dialog, which holds even if the dialog itself is not on
        // screen.
        EXPECT_FALSE(Find(&again, "editRowAt3")->isVisibleTo(&again)) << where;
        ASSERT_EQ(PressOK(again), QDialog::Accepted) << where;
        const Cartridge& second = f.doc->GetBallistics().GetCartridge();
        // Compared exactly, without a tolerance: a value read back from its displayed text and
        // converted again could differ in the last digits, which would show that an untouched
        // field had been rewritten.
        EXPECT_TRUE(second.GetBCSchedule() == first.GetBCSchedule()) << where;
        EXPECT_EQ(second.GetPowderSensitivity(), first.GetPowderSensitivity()) << where;
        EXPECT_EQ(second.GetPowderTemperatureAt(), first.GetPowderTemperatureAt()) << where;
        // Compares the pointers, so the record must still hold the same curve object and not just
        // an equal one.
        EXPECT_EQ(second.GetDragCurve(), first.GetDragCurve()) << where;
    }
}

// The list dialog shares the fields: the user's record takes them, a factory record shows them
// and keeps them.
TEST(DragFieldsDialog, SelectCartridgeTakesThemIntoTheListRecord)
{
    for (const Typed& t : kTyped)
    {
        RecordFixture f;
        f.store.m_curves.Add(FunctionCurve("Measured"));
        f.store.m_cartridges.Add(MakeRecord<Cartridge>("Mine", true));
        f.store.m_cartridges.Add(TenKnotCartridge());
        // Clearing the user flag makes this the factory record, whose fields the dialog must lock.
        f.store.m_cartridges[1].SetUser(false);
        f.store.m_cartridges.SetCurrent(0);
        DialogContext ctx = f.WithDoc();
        ctx.units = t.units;
        CartridgeSelect dlg(ctx);
        dlg.Open();
        Choose(Box(&dlg, "recordBox"), "Ten knots");
        // Boxes and buttons are locked by disabling them, edits by making them read-only. Going
        // back to "Mine" must unlock them, or the typed values would not be taken.
        EXPECT_FALSE(Box(&dlg, "comboScheduleKind")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(&dlg, "buttonRemoveRow")->isEnabled());
        EXPECT_TRUE(Find(&dlg, "editRowBC10")->isReadOnly());
        Choose(Box(&dlg, "recordBox"), "Mine");
        TypeDragFields(&dlg, t);
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted) << f.ui.Texts().size();
        // One OK writes both places: the record in the list and the document's cartridge.
        ExpectDragFields(f.store.m_cartridges[0], UnitSystemName(t.units));
        ExpectDragFields(f.doc->GetBallistics().GetCartridge(), "document");
        // The factory record was shown before the typing, so this catches the two typed bands
        // landing in it in place of its ten entries.
        EXPECT_EQ(f.store.m_cartridges[1].GetBCSchedule().GetCount(), 10);
    }
}

// BCs that cannot be flown stop OK with BCSchedule::Check's reason on the row it names, and the
// document keeps its cartridge.
TEST(DragFieldsDialog, ABadScheduleIsRefusedWithItsReason)
{
    struct Case
    {
        const char* kind;
        std::vector<std::pair<const char*, const char*>> rows;
        const char* message;
        const char* focus;
    };
    // In the first case band 3 repeats the 2500 of band 1, and the later of the two is named; in
    // the second, 1.5 after 2 fails to rise, so row 2 gets the focus. With no rows there is no
    // edit to point at, and the focus goes to the Add button.
    const Case cases[] = {
        {"By velocity band",
         {{"2500", "0.5"}, {"1000", "0.45"}, {"2500", "0.52"}},
         "Band 3: two bands start at the same velocity.",
         "editRowAt3"},
        {"By Mach number",
         {{"2", "0.5"}, {"1.5", "0.45"}},
         "Mach number 2: the Mach numbers do not rise from one to the next.",
         "editRowAt2"},
        {"By velocity band", {}, "Give 1 to 5 velocity bands.", "buttonAddRow"},
    };
    for (const Case& c : cases)
    {
        RecordFixture f;
        EditDocCartridge dlg(f.WithDoc());
        dlg.Open();
        Choose(Box(&dlg, "comboScheduleKind"), c.kind);
        // Takes away the row that came with the kind, so that the loop starts from none and entry
        // i lands in row i + 1. The case without rows depends on this too.
        Click(&dlg, "buttonRemoveRow");
        for (std::size_t i = 0; i < c.rows.size(); ++i)
        {
            Click(&dlg, "buttonAddRow");
            const std::string n = std::to_string(i + 1);
            Type(&dlg, ("editRowAt" + n).c_str(), c.rows[i].first);
            Type(&dlg, ("editRowBC" + n).c_str(), c.rows[i].second);
        }
        // Drops anything reported while typing, so that the comparison below sees just what OK
        // reports.
        f.ui.messages.clear();
        EXPECT_NE(PressOK(dlg), QDialog::Accepted) << c.message;
        EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{c.message});
        // focusWidget gives the child that last asked for the focus, even when the window is not
        // active, so this works offscreen. The lookup is for a plain QWidget because the target
        // may be an edit or a button.
        EXPECT_EQ(dlg.focusWidget(), Find<QWidget>(&dlg, c.focus)) << c.message;
        EXPECT_FALSE(f.doc->IsModified()) << c.message;
        EXPECT_FALSE(f.doc->GetBallistics().GetCartridge().GetBCSchedule().IsActive());
    }
}

TEST(DragFieldsDialog, CancelChangesNothing)
{
    RecordFixture f;
    f.store.m_curves.Add(FunctionCurve("Measured"));
    // Taken before either dialog opens, so one comparison at the end covers both cancelled edits.
    const std::string before = f.Snapshot();
    {
        EditDocCartridge dlg(f.WithDoc());
        dlg.Open();
        TypeDragFields(&dlg, kTyped[0]);
        Click(&dlg, "buttonCancel");
    }
    {
        EditDocConditions dlg(f.WithDoc());
        dlg.Open();
        Type(&dlg, "editPowderTemperature", "100");
        Click(&dlg, "buttonCancel");
    }
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_FALSE(f.doc->IsModified());
    const Ballistics& b = f.doc->GetBallistics();
    EXPECT_FALSE(b.GetCartridge().GetBCSchedule().IsActive());
    EXPECT_EQ(b.GetCartridge().GetDragCurve(), nullptr);
    EXPECT_EQ(b.GetCartridge().GetPowderSensitivity(), 0);
    EXPECT_FALSE(b.GetConditions().HasPowderTemperature());
}

// The powder's temperature of both conditions dialogs: blank is the air's, a number is the
// powder's own in the system shown.
TEST(DragFieldsDialog, ConditionsTakeThePowderTemperatureBlankForTheAirs)
{
    struct Case
    {
        UnitSystem units;
        const char* typed;
        double kelvin;
    };
    // The expected kelvin values: (100 - 32) / 1.8 + 273.15 = 310.9278 and 40 + 273.15 = 313.15.
    for (const Case& c : {Case{UnitSystem::Customary, "100", 310.92777777777775},
                          Case{UnitSystem::Metric, "40", 313.15}})
        for (bool bList : {false, true})
        {
            RecordFixture f;
            f.store.m_conditions.Add(MakeRecord<Conditions>("Range day", true));
            DialogContext ctx = f.WithDoc();
            ctx.units = c.units;
            // The cast gives both branches of the conditional the same pointer type; without it
            // the two unrelated dialog classes would not compile together.
            std::unique_ptr<CExchangeDialog> dlg(
                bList ? static_cast<CExchangeDialog*>(new ConditionsSelect(ctx))
                      : new EditDocConditions(ctx));
            dlg->Open();
            EXPECT_EQ(Text(dlg.get(), "editPowderTemperature"), "");
            Type(dlg.get(), "editPowderTemperature", c.typed);
            ASSERT_EQ(PressOK(*dlg), QDialog::Accepted);
            const Conditions& got = f.doc->GetBallistics().GetConditions();
            EXPECT_NEAR(got.GetPowderTemperature(), c.kelvin, 1e-9) << c.typed;
            if (bList)
            {
                // The list dialog must store the temperature in its record as well as in the
                // document.
                EXPECT_NEAR(f.store.m_conditions[0].GetPowderTemperature(), c.kelvin, 1e-9);
            }

            EditDocConditions again(ctx);
            again.Open();
            EXPECT_EQ(Text(&again, "editPowderTemperature"), c.typed);
            // A lone space counts as blank and must remove the temperature set above, not be
            // refused as a bad number or read as zero.
            Type(&again, "editPowderTemperature", " ");
            ASSERT_EQ(PressOK(again), QDialog::Accepted);
            EXPECT_FALSE(f.doc->GetBallistics().GetConditions().HasPowderTemperature());
        }
}

// "Import..." runs the import dialog; the curve it takes into the list becomes the choice.
TEST(DragFieldsDialog, ImportChoosesTheImportedCurve)
{
    RecordFixture f;
    const std::string file = f.dir.filePath("g-curve.csv").toStdString();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // import dialog reads it. The header line is not a point: three remain, from Mach 0 to 2.5.
    std::ofstream(file) << "mach,cd\n0,0.2\n1,0.4\n2.5,0.3\n";
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Entries(Box(&dlg, "comboCurve")), QStringList{"None"});
    {
        // Clicking Import opens a second dialog modally, so its answers must be in place before
        // the click. The inner block puts the previous runner back once the import is done.
        ModalScript fill(
            [&file](CExchangeDialog& import)
            {
                import.Open();
                Type(&import, "editFile", QString::fromStdString(file));
                Type(&import, "editName", "Imported");
                return PressOK(import);
            });
        Click(&dlg, "buttonImportCurve");
        EXPECT_EQ(fill.opened, 1);
    }
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{});
    EXPECT_EQ(Box(&dlg, "comboCurve")->currentText(), "Imported");
    EXPECT_EQ(Find<QLabel>(&dlg, "labelCurve")->text(),
              "A drag function for a BC, 3 points, Mach 0 to 2.5");
    // The import itself adds the curve to the list, before OK is pressed in the cartridge dialog.
    EXPECT_EQ(f.store.m_curves.GetCount(), 1);
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    ASSERT_NE(f.doc->GetBallistics().GetCartridge().GetDragCurve(), nullptr);
    EXPECT_STREQ(f.doc->GetBallistics().GetCartridge().GetDragCurve()->curve.GetName(), "Imported");
}

// A table or the measured curve is refused while the cartridge lacks what it flies, with where
// to enter it, and taken once it has it.
TEST(DragFieldsDialog, ATableIsChosenOnceTheCartridgeHasItsBCs)
{
    RecordFixture f;
    f.store.m_curves.Add(FunctionCurve("Measured"));
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    Choose(Box(&dlg, "comboDragModel"), "G5 table");
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    ASSERT_EQ(f.ui.Texts().size(), 1u);
    EXPECT_NE(f.ui.Texts()[0].find("under \"More BCs\" in Edit > Cartridge"), std::string::npos);
    EXPECT_NE(f.ui.Texts()[0].find("for the G5 table"), std::string::npos);

    Choose(Box(&dlg, "comboDragModel"), "Measured curve");
    // Removes the G5 refusal, so that the single message counted below belongs to the measured
    // curve.
    f.ui.messages.clear();
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    ASSERT_EQ(f.ui.Texts().size(), 1u);
    EXPECT_NE(f.ui.Texts()[0].find("as \"Drag curve\" in Edit > Cartridge"), std::string::npos);

    // A curve of the function form flies with BCs given for it.
    Choose(Box(&dlg, "comboCurve"), "Measured");
    // The BC is typed into the row that comes with the kind, and its Mach number is left as shown.
    // The schedule is then assigned to the curve, since BCs given for another table would not
    // serve it.
    Choose(Box(&dlg, "comboScheduleKind"), "By Mach number");
    Type(&dlg, "editRowBC1", "0.45");
    Choose(Box(&dlg, "comboScheduleTable"), "Measured curve");
    f.ui.messages.clear();
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted) << (f.ui.Texts().empty() ? "" : f.ui.Texts()[0]);
    EXPECT_EQ(f.doc->GetDragModel(), DragModel::Curve);
    // Asks about G5 rather than the curve now in use, and compares the two answers with each
    // other, so the dialogs' check and the engine's must agree whatever the wording.
    EXPECT_EQ(DragModelProblem(f.doc->GetBallistics().GetCartridge(), DragModel::G5),
              f.doc->GetBallistics().MissingDragFor(DragModel::G5));
}
} // namespace
