// The record list dialogs driven as the user drives them: the record box and its show flags,
// New and Delete, the read-only state of factory records, the cartridge's live renaming and
// calibre pair, the firearm's sight type and Power rule, the calculator launches and OK.

#include "DialogRecordFixture.h"

#include "engine/GroupFactor.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/FirearmSelect.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

namespace
{
// One minute of arc in radians, pi / 180 / 60. The records hold angles in radians while the
// dialogs' fields show minutes, so the expected values below are converted with it.
constexpr double kMoa = 0.017453292519943295 / 60;

// The combo box that lists the records; the three select dialogs give it the same object name.
QComboBox* Box(QWidget* dlg)
{
    return Find<QComboBox>(dlg, "recordBox");
}
QCheckBox* Check(QWidget* dlg, const char* name)
{
    return Find<QCheckBox>(dlg, name);
}

// The record of that name in the lists as the program reads its files at its next start.
template <class List>
auto Reloaded(RecordFixture& f, List CDataStore::*list, const char* name)
    -> std::optional<std::remove_cvref_t<decltype((f.store.*list)[0])>>
{
    // A second store on the same folders starts without the first one's records, so what it finds
    // has been through the files on disk.
    CDataStore again(f.ui, f.folders);
    again.LoadLists();
    const List& l = again.*list;
    // Letter case counts here, and the first record of that name is returned as a copy, which
    // outlives the store it was read into.
    for (int i = 0; i < l.GetCount(); ++i)
        if (std::string(l[i].GetName()) == name)
            return l[i];
    // A missing record is reported as an empty optional, so the caller has to test the result
    // before it reads from it.
    return std::nullopt;
}

// Three conditions, two of them factory records, one current.
struct ConditionsFixture : RecordFixture
{
    ConditionsFixture()
    {
        // The names are chosen so that the list's order (Zulu, alpha, Mid) differs from the sorted
        // one, and the small "a" shows whether sorting heeds letter case.
        store.m_conditions.Add(MakeRecord<Conditions>("Zulu", false));
        store.m_conditions.Add(MakeRecord<Conditions>("alpha", true));
        store.m_conditions.Add(MakeRecord<Conditions>("Mid", false));
        // Index 1 is "alpha", the user record. Without this line "Mid", added last, would be
        // current.
        store.m_conditions.SetCurrent(1);
    }
};

TEST(DialogRecordSelect, FirstOpenListsEveryRecordSortedAndSelectsTheCurrentOne)
{
    ConditionsFixture f;
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    // Sorted without regard to letter case: by character code "Mid" and "Zulu" would come before
    // "alpha".
    EXPECT_EQ(Entries(Box(&dlg)), (QStringList{"alpha", "Mid", "Zulu"}));
    EXPECT_EQ(Box(&dlg)->currentText(), "alpha");
    EXPECT_EQ(Text(&dlg, "editName"), "alpha");
    EXPECT_TRUE(Check(&dlg, "checkUser")->isChecked());
    EXPECT_TRUE(Check(&dlg, "checkFactory")->isChecked());
}

// One of the two kinds always stays shown, whichever box is unchecked last.
TEST(DialogRecordSelect, UncheckingBothShowFlagsKeepsTheOtherOne)
{
    // The two boxes in the order they are unchecked, the one that must come back checked by
    // itself, and the show flags that result.
    struct Case
    {
        const char* first;
        const char* second;
        const char* rechecked;
        // 1 means that user records alone are shown, 2 that factory records alone are.
        int flags;
    };
    for (const Case& c : {Case{"checkFactory", "checkUser", "checkFactory", 2},
                          Case{"checkUser", "checkFactory", "checkUser", 1}})
    {
        ConditionsFixture f;
        ConditionsSelect dlg(f.WithDoc());
        dlg.Open();
        Click(&dlg, c.first);
        // Unchecking this box would leave nothing to show, so the dialog checks the first one
        // again. With checkFactory and then checkUser, checkFactory comes back and the flags end
        // at 2.
        Click(&dlg, c.second);
        EXPECT_TRUE(Check(&dlg, c.rechecked)->isChecked()) << c.first;
        EXPECT_FALSE(Check(&dlg, c.second)->isChecked()) << c.first;
        EXPECT_EQ(dlg.GetShowFlags(), c.flags) << c.first;
    }
}

TEST(DialogRecordSelect, FactoryOnlyMovesTheCurrentRecordToTheNearestFactoryRecord)
{
    ConditionsFixture f; // "Zulu" factory, "alpha" user (current), "Mid" factory
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    // Hides the user records and with them the current one, "alpha" at index 1, so the dialog has
    // to find another.
    Click(&dlg, "checkUser");
    EXPECT_EQ(Entries(Box(&dlg)), (QStringList{"Mid", "Zulu"}));
    // Both neighbours in the list, "Zulu" at 0 and "Mid" at 2, are factory records. The earlier
    // one wins, although "Mid" stands first in the sorted box.
    EXPECT_EQ(Box(&dlg)->currentText(), "Zulu"); // the one before it in the list
    EXPECT_EQ(Text(&dlg, "editName"), "Zulu");
}

TEST(DialogRecordSelect, AnEmptyBoxSwitchesToUserRecordsAndStartsNew01)
{
    RecordFixture f;
    f.store.m_conditions.Add(MakeRecord<Conditions>("Mine", true));
    f.store.m_iShowConditions = 2; // factory records only, and there are none
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    // With no factory record to show, the stored setting gives way: the flags go from 2 to 1 and
    // the check boxes follow.
    EXPECT_EQ(dlg.GetShowFlags(), 1);
    EXPECT_TRUE(Check(&dlg, "checkUser")->isChecked());
    EXPECT_FALSE(Check(&dlg, "checkFactory")->isChecked());
    EXPECT_EQ(Box(&dlg)->currentText(), "New 01");
    EXPECT_EQ(Text(&dlg, "editName"), "New 01");
    // "Mine" was in the list all along, merely hidden when the dialog opened. "New 01" is added
    // beside it.
    EXPECT_EQ(dlg.GetList().GetCount(), 2);
}

TEST(DialogRecordSelect, NewTakesTheFirstNameNotShownIgnoringCase)
{
    RecordFixture f;
    f.store.m_firearms.Add(MakeRecord<Firearm>("New 01", true));
    f.store.m_firearms.Add(MakeRecord<Firearm>("new 02", true));
    f.store.m_firearms.Add(MakeRecord<Firearm>("NEW 03", false));
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    Click(&dlg, "buttonNew");
    // Numbers are tried upwards from 01. "new 02" and "NEW 03" block theirs in spite of the letter
    // case, so 04 is the first one free.
    EXPECT_EQ(Box(&dlg)->currentText(), "New 04");

    // Hidden records do not count.
    Click(&dlg, "checkFactory");
    Click(&dlg, "buttonNew");
    // With the factory records hidden, "NEW 03" no longer blocks its number. The list now holds
    // two records whose names differ in letter case alone.
    EXPECT_EQ(Box(&dlg)->currentText(), "New 03");
    // A record made by New belongs to the user, so it can be edited and is still shown with the
    // factory records hidden.
    EXPECT_TRUE(dlg.GetList()[dlg.GetList().GetCurrent()].IsUser());
}

TEST(DialogRecordSelect, New03FollowsNew01AndNew02)
{
    RecordFixture f;
    f.store.m_conditions.Add(MakeRecord<Conditions>("New 01", true));
    f.store.m_conditions.Add(MakeRecord<Conditions>("new 02", true));
    f.store.m_conditions.Add(MakeRecord<Conditions>("New 04", false));
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    Click(&dlg, "buttonNew");
    // The first gap is taken, not the number after the highest: 01 and 02 are in use, 04 exists,
    // 03 is free.
    EXPECT_EQ(Box(&dlg)->currentText(), "New 03");
    EXPECT_EQ(Entries(Box(&dlg)), (QStringList{"New 01", "new 02", "New 03", "New 04"}));
}

TEST(DialogRecordSelect, FactoryRecordsAreReadOnly)
{
    RecordFixture f;
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("Factory load", false));
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    // The edits are found by type and not by name, so a field added to the dialog later is covered
    // as well.
    for (QLineEdit* p : dlg.findChildren<QLineEdit*>())
        EXPECT_TRUE(p->isReadOnly()) << p->objectName().toStdString();
    // Delete and the seven calculators would change the record, so they are disabled along with
    // the fields.
    for (const char* b :
         {"buttonDelete", "buttonBCViaVelocity", "buttonBCViaDrop", "buttonMVViaChrono",
          "buttonMVViaDrop", "buttonSDev", "buttonAccViaShots", "buttonAccViaGroups"})
        EXPECT_FALSE(Find<QPushButton>(&dlg, b)->isEnabled()) << b;
    // New leaves the factory record alone and adds a user record, so it stays enabled while user
    // records are shown.
    EXPECT_TRUE(Find<QPushButton>(&dlg, "buttonNew")->isEnabled());
    Click(&dlg, "checkUser"); // factory records only: no New
    // A record made now would be a user record and would not appear in the box.
    EXPECT_FALSE(Find<QPushButton>(&dlg, "buttonNew")->isEnabled());

    RecordFixture g;
    g.store.m_conditions.Add(MakeRecord<Conditions>("Factory day", false));
    ConditionsSelect cond(g.WithDoc());
    cond.Open();
    // Read-only is a state of line edits. A check box has none, so it is disabled instead, as are
    // the combo boxes of the firearm dialog below.
    EXPECT_FALSE(Check(&cond, "checkEnabled")->isEnabled());
    for (QLineEdit* p : cond.findChildren<QLineEdit*>())
        EXPECT_TRUE(p->isReadOnly()) << p->objectName().toStdString();

    RecordFixture h;
    h.store.m_firearms.Add(MakeRecord<Firearm>("Factory rifle", false));
    FirearmSelect gun(h.WithDoc());
    gun.Open();
    EXPECT_FALSE(Find<QPushButton>(&gun, "buttonCalculate")->isEnabled());
    for (const char* box : {"sightTypeBox", "comboClickUnit", "comboReticleUnit"})
        EXPECT_FALSE(Find<QComboBox>(&gun, box)->isEnabled()) << box;
    // An editable combo box holds a line edit as its child, which a search by type finds too.
    // Those are passed over here, because the box around them is what is disabled.
    for (QLineEdit* p : gun.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(p->parent())) // the sight type box's text is disabled
        {
            EXPECT_TRUE(p->isReadOnly()) << p->objectName().toStdString();
        }
}

TEST(DialogRecordSelect, DeletingTheLastRecordMovesToTheNearestShownOne)
{
    RecordFixture f;
    f.store.m_firearms.Add(MakeRecord<Firearm>("A", true));
    f.store.m_firearms.Add(MakeRecord<Firearm>("B", false));
    f.store.m_firearms.Add(MakeRecord<Firearm>("C", true));
    // Hides "B", so the search for a neighbour has a record to step over.
    f.store.m_iShowFirearms = 1; // user records only
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Box(&dlg)->currentText(), "C");
    // Deletes "C", the last record. Going back from there, "B" at index 1 is hidden, so the choice
    // falls on "A" at index 0.
    Click(&dlg, "buttonDelete");
    // "A" and the hidden "B" are left: Delete removes the current record alone.
    EXPECT_EQ(dlg.GetList().GetCount(), 2);
    EXPECT_EQ(Entries(Box(&dlg)), QStringList{"A"});
    EXPECT_EQ(Box(&dlg)->currentText(), "A");
    EXPECT_EQ(dlg.GetList().GetCurrent(), 0);
}

// Two records of one name: the selection follows the current record, not the first name.
TEST(DialogRecordSelect, SelectionNamesTheCurrentRecordAmongEqualNames)
{
    RecordFixture f;
    Cartridge a = MakeRecord<Cartridge>("Twin", true);
    Cartridge b = MakeRecord<Cartridge>("Twin", true);
    // Tells the second twin from the first, which keeps the default BC.
    b.SetBC(0.3);
    f.store.m_cartridges.Add(a);
    f.store.m_cartridges.Add(b);
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    // Both entries read "Twin". A search of the box by text would stop at index 0, while the
    // current record is the one added last.
    EXPECT_EQ(Box(&dlg)->currentIndex(), 1);
    EXPECT_EQ(Text(&dlg, "editBC"), "0.3");
    // Unchecking the box hides factory records, of which there are none. Both twins stay, but the
    // box is filled again and has to find the current one a second time.
    Click(&dlg, "checkFactory"); // refill
    EXPECT_EQ(Box(&dlg)->currentIndex(), 1);
}

TEST(DialogRecordSelect, ChoosingARecordDropsUnstoredEdits)
{
    ConditionsFixture f;
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editNotes", "typed, never stored");
    // Moves to another record without storing the fields of the one that is left.
    Choose(Box(&dlg), "Mid");
    EXPECT_EQ(Text(&dlg, "editName"), "Mid");
    Choose(Box(&dlg), "alpha");
    // Back on "alpha", the field is filled from the record, whose notes were empty before the
    // typing.
    EXPECT_EQ(Text(&dlg, "editNotes"), "");
}

TEST(DialogRecordSelect, OKCommitsTheListChoosesTheRecordAndWritesTheUserFile)
{
    ConditionsFixture f;
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    // "alpha" is a user record, so it stays current. The click is there for the show flags, which
    // OK has to hand to the store.
    Click(&dlg, "checkFactory");
    Type(&dlg, "editTemperature", "80");
    Type(&dlg, "editNotes", "hot");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const Conditions& chosen = f.doc->GetBallistics().GetConditions();
    EXPECT_STREQ(chosen.GetName(), "alpha");
    EXPECT_STREQ(chosen.GetNotes(), "hot");
    // The field is in degrees Fahrenheit with the fixture's default units. The tolerance leaves
    // room for rounding in the conversion.
    EXPECT_NEAR(chosen.GetTemperature().fahrenheit(), 80, 1e-9);
    EXPECT_EQ(f.store.m_iShowConditions, 1);
    EXPECT_STREQ(f.store.m_conditions[1].GetNotes(), "hot");
    // The two factory records stay out of the user file, so it holds "alpha" alone.
    EXPECT_EQ(f.RecordsInFile("user.cnd"), 1);
}

// An invalid field keeps the dialog open and hands nothing over; Cancel then leaves the
// lists, their files and the document as they were.
TEST(DialogRecordSelect, ARefusedOKAndCancelLeaveDocumentAndListFilesAlone)
{
    ConditionsFixture f;
    // Taken before the dialog exists: the document's records and the bytes of the three user files
    // as one text, so a single comparison covers them.
    const std::string before = f.Snapshot();
    ConditionsSelect dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editNotes", "first");
    Click(&dlg, "buttonNew"); // stores "first" into alpha
    // Outside the range of -100 to 150 that the message below names, so OK must refuse it.
    Type(&dlg, "editTemperature", "999");
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.ui.Texts(),
              std::vector<std::string>{"Please enter a number between -100 and 150."});
    // The dialog works on a list of its own. New has added a fourth record there while the store
    // still holds three.
    EXPECT_EQ(f.store.m_conditions.GetCount(), 3);
    EXPECT_EQ(f.Snapshot(), before);
    Click(&dlg, "buttonCancel");
    EXPECT_EQ(f.store.m_conditions.GetCount(), 3);
    // "first" went into the dialog's copy of "alpha" and is dropped with it.
    EXPECT_STREQ(f.store.m_conditions[1].GetNotes(), "");
    EXPECT_EQ(f.Snapshot(), before);
}

TEST(DialogRecordSelect, OKWithoutADocumentWritesTheListAndTouchesNoDocument)
{
    RecordFixture f;
    f.store.m_firearms.Add(MakeRecord<Firearm>("Mine", true));
    // The fixture still has a document, but the context passes none, so the dialog cannot reach
    // it.
    FirearmSelect dlg(f.NoDoc());
    dlg.Open();
    Type(&dlg, "editNotes", "scoped");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_STREQ(f.store.m_firearms[0].GetNotes(), "scoped");
    // The fixture's document keeps the firearm it started with, although the list's record "Mine"
    // was chosen with OK.
    EXPECT_STREQ(f.doc->GetBallistics().GetFirearm().GetName(), "Default");
    EXPECT_EQ(f.RecordsInFile("user.gun"), 1);
}

// A moving target's speed, in mph or km/h, and its direction reach the conditions' file and
// read back; the document takes them too.
TEST(DialogConditionsSelect, TargetSpeedAndDirectionReachTheUserFileAndReadBack)
{
    ConditionsFixture f;
    DialogContext metric = f.WithDoc();
    metric.units = UnitSystem::Metric;
    ConditionsSelect dlg(metric);
    dlg.Open();
    QStringList labels;
    // Gathers the texts of the labels, because the unit of a field is named in its label and not
    // in the field.
    for (const QLabel* p : dlg.findChildren<QLabel*>())
        labels << p->text();
    EXPECT_TRUE(labels.contains("Target speed (km/h):")) << labels.join('|').toStdString();
    Type(&dlg, "editTargetSpeed", "36"); // 10 m/s
    Type(&dlg, "editTargetDirection", "270");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const std::optional<Conditions> read = Reloaded(f, &CDataStore::m_conditions, "alpha");
    ASSERT_TRUE(read);
    // The record read back from the file and the one in the document must pass the same checks.
    for (const Conditions* p : {&*read, &f.doc->GetBallistics().GetConditions()})
    {
        // The record holds metres per second whichever unit was typed: 36 km/h is 36000 m in 3600
        // s, which is 10.
        EXPECT_NEAR(p->GetTargetSpeed(), 10, 1e-9);
        // Typed in degrees, held in radians: 270 becomes about 4.712.
        EXPECT_NEAR(p->GetTargetDirection(), 270 * 0.017453292519943295, 1e-9);
    }
    // In customary units the same speed is 22.37 mph.
    ConditionsSelect customary(f.WithDoc());
    customary.Open();
    // One mile per hour is 0.44704 m/s, so 10 m/s is 22.369 mph. The tolerance allows for the
    // rounding of the shown text.
    EXPECT_NEAR(Text(&customary, "editTargetSpeed").toDouble(), 10 / 0.44704, 0.05);
}

// --- cartridge ------------------------------------------------------------------------------

TEST(DialogCartridgeSelect, TypingANameRenamesTheEntryAndMovesItToTheEnd)
{
    RecordFixture f;
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("One", true));
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("Two", true));
    // Makes the first record current, so that the move of its entry to the end of the box can be
    // seen.
    f.store.m_cartridges.SetCurrent(0);
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editName", "Uno");
    EXPECT_EQ(Entries(Box(&dlg)), (QStringList{"Two", "Uno"}));
    EXPECT_EQ(Box(&dlg)->currentText(), "Uno");
    // The box and the list part ways here: the entry moves to the end of the box, while the record
    // is renamed where it stands, at index 0.
    EXPECT_STREQ(dlg.GetList()[0].GetName(), "Uno");

    // In the sorted dialogs the name reaches the box only at its next refill.
    ConditionsFixture g;
    ConditionsSelect cond(g.WithDoc());
    cond.Open();
    Type(&cond, "editName", "beta");
    // The box still shows the old name although the edit already says "beta".
    EXPECT_EQ(Box(&cond)->currentText(), "alpha");
}

TEST(DialogCartridgeSelect, CalibreFieldsFollowEachOther)
{
    RecordFixture f;
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("Load", true));
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editCaliberIn"), "0.308");
    // 0.308 in times 25.4 is 7.8232 mm, shown with three decimals.
    EXPECT_EQ(Text(&dlg, "editCaliberMm"), "7.823");
    Type(&dlg, "editCaliberMm", "25.4");
    EXPECT_EQ(Text(&dlg, "editCaliberIn"), "1");
    // While the two follow each other the record is not written.
    EXPECT_DOUBLE_EQ(dlg.GetList()[0].GetCalibre(), 0.0078232);

    // The edit being typed in keeps its text, so a decimal point can be typed.
    Type(&dlg, "editCaliberIn", "0.");
    // Writing the value back in its usual form would turn "0." into "0" and take away the point
    // just typed.
    EXPECT_EQ(Text(&dlg, "editCaliberIn"), "0.");
    Type(&dlg, "editCaliberIn", "0.5");
    // 0.5 in times 25.4.
    EXPECT_EQ(Text(&dlg, "editCaliberMm"), "12.7");
    Type(&dlg, "editCaliberMm", "25.4");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    // OK stores the pair: 25.4 mm is 0.0254 m.
    EXPECT_DOUBLE_EQ(f.store.m_cartridges[0].GetCalibre(), 0.0254);
}

TEST(DialogCartridgeSelect, FiveShotGroupSizeShowsAndStoresTheAccuracy)
{
    RecordFixture f;
    f.store.m_cartridges.Add(Cartridge());
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editGroup5"), "1");
    Type(&dlg, "editGroup5", "2");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    // The field shows a five-shot group in minutes, while the record holds a value that does not
    // depend on the number of shots: the group's angle in radians divided by the factor for five
    // shots. The 2 typed above becomes 2 * kMoa / GroupFactor[5].
    EXPECT_DOUBLE_EQ(f.store.m_cartridges[0].GetAccuracyValue(), 2 * kMoa / GroupFactor[5]);
}

// Only the two statistical calculators (the spread of readings, the accuracy of groups) open
// without a document.
TEST(DialogCartridgeSelect, CalculatorsThatNeedADocumentSaySo)
{
    RecordFixture f;
    f.store.m_cartridges.Add(Cartridge());
    CartridgeSelect dlg(f.NoDoc());
    dlg.Open();
    // Counts a calculator that opens in spite of the missing document. Rejected makes sure that it
    // would change nothing.
    ModalScript script([](CExchangeDialog&) { return int(QDialog::Rejected); });
    for (const char* b : {"buttonBCViaVelocity", "buttonBCViaDrop", "buttonMVViaChrono",
                          "buttonMVViaDrop", "buttonAccViaShots"})
        Click(&dlg, b);
    EXPECT_EQ(script.opened, 0);
    // Five buttons were clicked, and each must have answered with one message of its own.
    ASSERT_EQ(f.ui.messages.size(), 5u);
    for (const UiMessage& m : f.ui.messages)
    {
        EXPECT_EQ(m.text,
                  "Need an active document for firearm, conditions, and muzzle velocity info!");
        EXPECT_EQ(m.caption, kAppTitle);
    }

    RecordFixture g;
    g.store.m_firearms.Add(Firearm());
    FirearmSelect gun(g.NoDoc());
    gun.Open();
    Click(&gun, "buttonCalculate");
    // The firearm dialog's text names conditions and cartridge, since the firearm is what it edits
    // itself.
    EXPECT_EQ(g.ui.Texts(), std::vector<std::string>{
                                "Need an active document for conditions, and cartridge info!"});
}

TEST(DialogCartridgeSelect, TheStatisticalCalculatorsRunWithoutADocument)
{
    RecordFixture f;
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("Load", true));
    CartridgeSelect dlg(f.NoDoc());
    dlg.Open();
    ModalScript script(
        [](CExchangeDialog& calc)
        {
            // One script serves both calculators. findChild returns null where the field does not
            // exist, and that tells the groups calculator from the one for velocities.
            const bool bGroups = calc.findChild<QLineEdit*>(QStringLiteral("editSize")) != nullptr;
            for (const char* v : {"2600", "2620"})
            {
                // The groups calculator gets a size of 1 twice; the two velocities go to the other
                // one alone.
                Type(&calc, bGroups ? "editSize" : "editVelocity", bGroups ? "1" : v);
                Click(&calc, "buttonAdd");
            }
            return PressOK(calc);
        });
    Click(&dlg, "buttonSDev");
    Click(&dlg, "buttonAccViaGroups");
    EXPECT_EQ(script.opened, 2);
    // The text after << is evaluated when the check fails, and then at least one message exists.
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.Texts()[0];
    EXPECT_EQ(Text(&dlg, "editVelocity"), "2610");
    // 2600 and 2620 lie 10 either side of their mean. The squares add up to 200, divided by n - 1
    // = 1, and the root is 14.14.
    EXPECT_EQ(Text(&dlg, "editSDev"), "14.1");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_GT(f.store.m_cartridges[0].GetAccuracyValue(), 0);
}

TEST(DialogCartridgeSelect, GroupCalculatorResultBecomesTheAccuracy)
{
    RecordFixture f;
    f.store.m_cartridges.Add(Cartridge());
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    ModalScript script(
        [](CExchangeDialog& calc)
        {
            Type(&calc, "editSize", "1");
            Click(&calc, "buttonAdd");
            return PressOK(calc);
        });
    Click(&dlg, "buttonAccViaGroups");
    EXPECT_EQ(script.opened, 1);
    // One inch seen over 3600 inches, which is 100 yards, as an angle in radians.
    const double angle = std::atan(1.0 / 3600);
    // The list's record has the value as soon as the calculator closes, without waiting for the
    // dialog's OK.
    EXPECT_DOUBLE_EQ(dlg.GetList()[0].GetAccuracyValue(), angle / GroupFactor[5]);
    // The angle of about 0.000278 rad is 0.955 minutes: slightly less than 1, because an inch at
    // 100 yards is not quite a minute.
    EXPECT_NEAR(Text(&dlg, "editGroup5").toDouble(), 0.955, 0.0005);
    // The document is not changed by a calculator.
    EXPECT_DOUBLE_EQ(f.doc->GetBallistics().GetCartridge().GetAccuracyValue(),
                     Cartridge().GetAccuracyValue());
}

TEST(DialogCartridgeSelect, ShotCalculatorStartsFromTheDialogsVelocity)
{
    RecordFixture f;
    f.store.m_cartridges.Add(Cartridge());
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    // Typed but not stored yet, so the calculator has to take its starting velocity from the field
    // and not from the record.
    Type(&dlg, "editVelocity", "2600");
    QString prefilled;
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            // Read before anything is typed into the calculator, so it is the value handed over by
            // the dialog.
            prefilled = Text(&calc, "editVelocity");
            Click(&calc, "buttonAdd"); // (0, 0) at 2600
            Type(&calc, "editX", "1");
            Type(&calc, "editVelocity", "2620");
            Click(&calc, "buttonAdd");
            return PressOK(calc);
        });
    Click(&dlg, "buttonAccViaShots");
    EXPECT_EQ(prefilled, "2600");
    EXPECT_EQ(Text(&dlg, "editVelocity"), "2610");
    EXPECT_EQ(Text(&dlg, "editSDev"), "14.1");
    // The field rounds to 14.1, but the value behind it keeps the digits of 14.1421.
    EXPECT_NEAR(dlg.m_v.dVelocitySDev, std::sqrt(200.0), 1e-9);
    EXPECT_GT(dlg.GetList()[0].GetAccuracyValue(), 0);
}

TEST(DialogCartridgeSelect, SpreadCalculatorSetsTheSDevAndAPositiveMean)
{
    RecordFixture f;
    f.store.m_cartridges.Add(Cartridge());
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    // Captured by reference, so that the second run of the same script can leave the box
    // unchecked.
    bool bUpdateMV = true;
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            for (const char* v : {"2700", "2710", "2720"})
            {
                Type(&calc, "editVelocity", v);
                Click(&calc, "buttonAdd");
            }
            Find<QCheckBox>(&calc, "checkUpdateMV")->setChecked(bUpdateMV);
            return PressOK(calc);
        });
    Click(&dlg, "buttonSDev");
    // The deviations from 2710 are -10, 0 and 10. Their squares add up to 200, divided by n - 1 =
    // 2 gives 100, and the root is 10.
    EXPECT_EQ(Text(&dlg, "editSDev"), "10");
    EXPECT_EQ(Text(&dlg, "editVelocity"), "2710");

    bUpdateMV = false; // a mean of 0 leaves the muzzle velocity alone
    // Unlike the mean of 2710, so an unwanted update would show.
    Type(&dlg, "editVelocity", "2500");
    Click(&dlg, "buttonSDev");
    EXPECT_EQ(Text(&dlg, "editVelocity"), "2500");
}

TEST(DialogCartridgeSelect, CalculatorCancelOrCreationFailureAppliesNothing)
{
    RecordFixture f;
    f.store.m_cartridges.Add(Cartridge());
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    // Captured by reference: the script first cancels and later, once this is changed, reports a
    // failed creation.
    int result = QDialog::Rejected;
    ModalScript script([&](CExchangeDialog&) { return result; });
    Click(&dlg, "buttonBCViaVelocity");
    // A cancelled calculator is no error and brings up no message.
    EXPECT_TRUE(f.ui.messages.empty());
    struct Case
    {
        const char* button;
        const char* caption;
    };
    result = CExchangeDialog::kDialogFailed;
    // The captions tell which launch failed, though the two accuracy calculators share one.
    for (const Case& c :
         {Case{"buttonBCViaVelocity", "Calculate BC Based on Velocity"},
          Case{"buttonBCViaDrop", "Calculate BC via Drop"},
          Case{"buttonMVViaChrono", "Calculate Muzzle Velocity via Chrono Velocity"},
          Case{"buttonMVViaDrop", "Calculate Velocity via Drop"},
          Case{"buttonSDev", "Calculate MV Standard Deviation"},
          Case{"buttonAccViaShots", "Calculate Bullet Accuracy"},
          Case{"buttonAccViaGroups", "Calculate Bullet Accuracy"}})
    {
        f.ui.messages.clear();
        Click(&dlg, c.button);
        ASSERT_EQ(f.ui.messages.size(), 1u) << c.button;
        EXPECT_EQ(f.ui.messages[0].text, "Unable to create dialog box.");
        EXPECT_EQ(f.ui.messages[0].caption, c.caption);
    }
    // After one cancel and seven failures the field still shows the default BC.
    EXPECT_EQ(Text(&dlg, "editBC"), "0.462");
}

// --- firearm ------------------------------------------------------------------------------

Firearm IronSight(const char* name)
{
    Firearm f = MakeRecord<Firearm>(name, true);
    f.SetSightType(SIGHT_IRON_PEEP);
    // Breaks the rule that an iron sight has power 1, so that the dialog has something to put
    // right.
    f.SetPower(4);
    return f;
}

TEST(DialogFirearmSelect, IronSightsShowPowerOneReadOnlyAndStoreIt)
{
    RecordFixture f;
    f.store.m_firearms.Add(IronSight("Peep"));
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Find<QComboBox>(&dlg, "sightTypeBox")->currentText(), "Iron, peep");
    // The record says 4. The rule for iron sights is applied when the record is shown, not just
    // when a sight type is chosen.
    EXPECT_EQ(Text(&dlg, "editPower"), "1");
    EXPECT_TRUE(Find(&dlg, "editPower")->isReadOnly());
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    // The stored 4 is replaced by what the field showed, although nobody typed anything.
    EXPECT_EQ(f.store.m_firearms[0].GetPower(), 1);
}

TEST(DialogFirearmSelect, ChoosingASightTypeAppliesThePowerRuleAtOnce)
{
    RecordFixture f;
    f.store.m_firearms.Add(MakeRecord<Firearm>("Scoped", true));
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    auto* pType = Find<QComboBox>(&dlg, "sightTypeBox");
    EXPECT_EQ(Entries(pType),
              (QStringList{"Iron, peep", "Iron, pistol", "Iron, plain", "Scope, dot",
                           "Scope, duplex", "Scope, ELCAN", "Scope, mildot", "Scope, plain"}));
    EXPECT_EQ(pType->currentText(), "Scope, plain");
    EXPECT_EQ(Text(&dlg, "editPower"), "10");
    Choose(pType, "Iron, plain");
    EXPECT_EQ(Text(&dlg, "editPower"), "1");
    EXPECT_TRUE(Find(&dlg, "editPower")->isReadOnly());
    Choose(pType, "Scope, duplex");
    // The former 10 does not come back with the scope. The 1 stays, but it can now be edited.
    EXPECT_EQ(Text(&dlg, "editPower"), "1");
    EXPECT_FALSE(Find(&dlg, "editPower")->isReadOnly());
    // The chosen type is in the dialog's list at once, before OK.
    EXPECT_EQ(dlg.GetList()[0].GetSightType(), SIGHT_SCOPE_DUPLEX);

    // The list dialog keeps an ELCAN's stored power and lets it be edited.
    Type(&dlg, "editPower", "6");
    Choose(pType, "Scope, ELCAN");
    EXPECT_EQ(Text(&dlg, "editPower"), "6");
    EXPECT_FALSE(Find(&dlg, "editPower")->isReadOnly());
}

// The scope's clicks and units are edited in the list as in Edit > Firearm: OK gives them to
// the list, its file and the document, and the file reads back with them; Cancel writes
// nothing.
TEST(DialogFirearmSelect, ScopeClicksReachTheUserFileAndReadBack)
{
    RecordFixture f;
    f.store.m_firearms.Add(MakeRecord<Firearm>("Scoped", true));
    // Used for the cancelled run and for the accepted one, so that both make the same edits and
    // differ in the closing button alone.
    const auto edit = [&](FirearmSelect& dlg)
    {
        dlg.Open();
        Type(&dlg, "editElevationClick", "0.25");
        Type(&dlg, "editWindageClick", "0.5");
        // The unit is chosen after the clicks are typed. The checks below take 0.25 and 0.5 as
        // minutes, so the unit that stands at OK is the one that counts.
        Choose(Find<QComboBox>(&dlg, "comboClickUnit"), "MOA");
        Choose(Find<QComboBox>(&dlg, "comboReticleUnit"), "mil");
    };
    const std::string before = f.Snapshot();
    {
        // The block ends this dialog's life before the second one is made, so nothing of the
        // cancelled edits is at hand there.
        FirearmSelect dlg(f.WithDoc());
        edit(dlg);
        Click(&dlg, "buttonCancel");
    }
    EXPECT_EQ(f.Snapshot(), before);

    FirearmSelect dlg(f.WithDoc());
    edit(dlg);
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const std::optional<Firearm> read = Reloaded(f, &CDataStore::m_firearms, "Scoped");
    ASSERT_TRUE(read);
    for (const Firearm* p : {&*read, &f.doc->GetBallistics().GetFirearm()})
    {
        // Clicks are held in radians: 0.25 minutes are about 7.27e-5, hence the very small
        // tolerance.
        EXPECT_NEAR(p->GetElevationClick(), 0.25 * kMoa, 1e-12);
        EXPECT_NEAR(p->GetWindageClick(), 0.5 * kMoa, 1e-12);
        EXPECT_EQ(p->GetClickUnit(), SightUnit::Moa);
        EXPECT_EQ(p->GetReticleUnit(), SightUnit::Mil);
    }
    // Shown again as typed.
    FirearmSelect again(f.WithDoc());
    again.Open();
    EXPECT_EQ(Text(&again, "editElevationClick").toDouble(), 0.25);
    EXPECT_EQ(Find<QComboBox>(&again, "comboClickUnit")->currentText(), "MOA");
}

TEST(DialogFirearmSelect, SightAngleResultAddsTheOffset)
{
    RecordFixture f;
    f.store.m_firearms.Add(MakeRecord<Firearm>("Scoped", true));
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    // Set before the calculator runs, because its result is combined with the offset in the field.
    Type(&dlg, "editOffset", "2");
    double found = 0;
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            Type(&calc, "editRange", "100");
            Type(&calc, "editHeight", "0");
            const int r = PressOK(calc);
            // The script receives the base class, so a cast is needed; buttonCalculate opens a
            // SightAngleCalc. The angle is in radians and is read here because the calculator is
            // out of reach once the script has ended.
            found = static_cast<SightAngleCalc&>(calc).m_dAngle;
            return r;
        });
    Click(&dlg, "buttonCalculate");
    // Also fails if the calculator did not open, since found would still be 0.
    ASSERT_GT(found, 0);
    // The calculator's angle in minutes plus the offset of 2 typed above.
    const double indicated = found / kMoa + 2;
    // One result is checked in three places: the field, rounded for display; the dialog's value
    // behind it, in minutes; and the list's record, in radians.
    EXPECT_NEAR(Text(&dlg, "editSightAngle").toDouble(), indicated, 5e-4);
    EXPECT_NEAR(dlg.m_v.dSightAngle, indicated, 1e-9);
    EXPECT_NEAR(dlg.GetList()[0].GetSightAngle(), indicated * kMoa, 1e-15);
}
} // namespace

namespace
{
// The document's firearm and a list record of the same name (other letter case) that holds
// another sight angle, behind a factory record that sorts first.
struct SameNameFixture : RecordFixture
{
    SameNameFixture()
    {
        Firearm own = MakeRecord<Firearm>("Hunting Rifle", true);
        // 5 minutes here and 9 in the list's record show which of the two ends up in the document.
        own.SetSightAngle(5 * kMoa);
        doc->SetFirearm(own, false);
        // Setting the firearm may mark the document as changed. Cleared here, so that a set flag
        // can be traced to the dialog.
        doc->SetModifiedFlag(false);
        store.m_firearms.Add(MakeRecord<Firearm>("Magnum Revolver", false));
        Firearm listed = MakeRecord<Firearm>("hunting rifle", true);
        listed.SetSightAngle(9 * kMoa);
        store.m_firearms.Add(listed);
        // Points the list at the revolver, so a dialog that opens on the rifle has gone by the
        // document's record and not by the list's current one.
        store.m_firearms.SetCurrent(0);
    }
};

TEST(DialogRecordSelect, OpensOnTheDocumentsRecordAndAnUntouchedOKKeepsIt)
{
    SameNameFixture f;
    const std::string before = f.DocumentState();
    FirearmSelect dlg(f.WithDoc());
    dlg.Open();
    // Matched by name without regard to letter case; the box shows the list's spelling, not the
    // document's "Hunting Rifle".
    EXPECT_EQ(Box(&dlg)->currentText(), "hunting rifle");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    // The document keeps its own 5 minutes and its own spelling. Copying the selected list record
    // on OK would bring in 9.
    EXPECT_EQ(f.DocumentState(), before);
    EXPECT_FALSE(f.doc->IsModified());
}

TEST(DialogRecordSelect, AChangedFieldOrAnotherChoiceReachesTheDocument)
{
    // A fresh fixture for each pass, since the first OK changes both the store and the document.
    for (bool bChoose : {false, true})
    {
        SameNameFixture f;
        FirearmSelect dlg(f.WithDoc());
        dlg.Open();
        if (bChoose)
            Choose(Box(&dlg), "Magnum Revolver");
        else
            Type(&dlg, "editNotes", "rezeroed");
        EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
        const Firearm& got = f.doc->GetBallistics().GetFirearm();
        // After an edit the document takes over the list's record, and with it the spelling in
        // small letters.
        EXPECT_STREQ(got.GetName(), bChoose ? "Magnum Revolver" : "hunting rifle");
        if (!bChoose)
        {
            // The whole record goes over, not just the edited notes: the 9 minutes of the list
            // replace the document's 5.
            EXPECT_NEAR(got.GetSightAngle(), 9 * kMoa, 1e-15);
        }
    }
}

// BC from 300 ft/s at 25 yd is far below the field's limits: refused, and nothing of it
// reaches the field, the list, its file or the document.
TEST(DialogCartridgeSelect, ACalculatedValueOutsideItsFieldIsRefused)
{
    RecordFixture f;
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("Load", true));
    const std::string before = f.Snapshot();
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    ModalScript script(
        [](CExchangeDialog& calc)
        {
            Type(&calc, "editRange", "25");
            Type(&calc, "editVelocity", "300");
            return PressOK(calc);
        });
    Click(&dlg, "buttonBCViaVelocity");
    ASSERT_EQ(script.opened, 1);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    // Looks for the limits alone, so the rest of the wording is left open.
    EXPECT_NE(f.ui.Texts()[0].find("limits of 0.01 to 10"), std::string::npos) << f.ui.Texts()[0];
    EXPECT_EQ(Text(&dlg, "editBC"), "0.462");
    // Compared exactly: the record must hold the default itself, not a value that was changed and
    // rounded back.
    EXPECT_EQ(dlg.GetList()[0].GetBC(), 0.462);
    Click(&dlg, "buttonCancel");
    EXPECT_EQ(f.Snapshot(), before);
}

// Typing a calibre says nothing until the field is left; the other unit follows numbers only.
TEST(DialogCartridgeSelect, CalibreIsCheckedWhenLeftNotWhileTyped)
{
    RecordFixture f;
    f.store.m_cartridges.Add(MakeRecord<Cartridge>("Load", true));
    CartridgeSelect dlg(f.WithDoc());
    dlg.Open();
    // Qt gives the keyboard focus to a widget of the active window, so without this the focus
    // checks below could not hold.
    QApplication::setActiveWindow(&dlg);
    QLineEdit* pIn = Find(&dlg, "editCaliberIn");
    pIn->setFocus();
    // The states a user passes through on the way to .308. The first two are not numbers, so the
    // millimetres stay as they are; .3 makes them 7.62 and .308 then 7.823.
    for (const char* typed : {".", "", ".3", ".308"})
        Type(&dlg, "editCaliberIn", typed);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(Text(&dlg, "editCaliberMm"), "7.823");
    EXPECT_TRUE(pIn->hasFocus());

    Type(&dlg, "editCaliberIn", "abc");
    // Leaving the field is what sets off the check, so the message comes now and not at the typing
    // of "abc".
    Find(&dlg, "editMass")->setFocus();
    // Gives events queued by the change of focus their turn before the result is read.
    QApplication::processEvents();
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Please enter a number."});
    // The focus is back in the refused field, not in the mass field it was sent to.
    EXPECT_TRUE(pIn->hasFocus());
    // Leaving it again unchanged, or for Cancel, says nothing more.
    Find(&dlg, "editMass")->setFocus();
    QApplication::processEvents();
    Find<QPushButton>(&dlg, "buttonCancel")->setFocus();
    QApplication::processEvents();
    // Still the one message from the first attempt, after two more departures with "abc" in the
    // field.
    EXPECT_EQ(f.ui.messages.size(), 1u);
}
} // namespace
