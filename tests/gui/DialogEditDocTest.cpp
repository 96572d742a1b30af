// The document record dialogs: the working record, OK to the document with its notify flag,
// "Save to List" into the data store and its user file, the firearm's Power rules and the
// calculators on the working record.

#include "DialogRecordFixture.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/EditDocRecords.h"

#include <QLabel>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace
{
// Records the hints the document sends.
struct HintLog : DocumentView
{
    // Keeps just the hint: the test asks how often and with which hint the document reports a
    // change.
    void OnDocumentUpdate(CKivraDoc&, DocumentView*, int iHint) override { hints.push_back(iHint); }
    std::vector<int> hints;
};

// One OK has to cause exactly one update, with hint 0 for the cartridge and the conditions and
// hint 1 for the firearm.
TEST(DialogEditDoc, OKGivesTheWorkingRecordToTheDocumentWithItsHint)
{
    struct Case
    {
        const char* name;
        std::function<CExchangeDialog*(const DialogContext&)> make;
        int hint;
    };
    for (const Case& c :
         {
             Case{"cartridge", [](const DialogContext& x) { return new EditDocCartridge(x); }, 0},
             Case{"conditions", [](const DialogContext& x) { return new EditDocConditions(x); }, 0},
             Case{"firearm", [](const DialogContext& x) { return new EditDocFirearm(x); }, 1},
         })
    {
        RecordFixture f;
        HintLog log;
        // The document now refers to a local object, so the view is removed again at the end of
        // each round, before log goes out of scope.
        f.doc->AddView(&log);
        std::unique_ptr<CExchangeDialog> dlg(c.make(f.WithDoc()));
        dlg->Open();
        EXPECT_EQ(Text(dlg.get(), "editName"), "Default") << c.name;
        // The blanks around the name are there to be trimmed: the document has to receive
        // "Edited".
        Type(dlg.get(), "editName", "  Edited  ");
        EXPECT_EQ(PressOK(*dlg), QDialog::Accepted) << c.name;
        EXPECT_EQ(log.hints, std::vector<int>{c.hint}) << c.name;
        const Ballistics& b = f.doc->GetBallistics();
        // Hint 1 occurs only for the firearm, so it picks that record; the two cases with hint 0
        // are told apart by their name.
        const char* got = c.hint                               ? b.GetFirearm().GetName()
                          : std::string(c.name) == "cartridge" ? b.GetCartridge().GetName()
                                                               : b.GetConditions().GetName();
        EXPECT_STREQ(got, "Edited") << c.name;
        EXPECT_TRUE(f.doc->IsModified());
        f.doc->RemoveView(&log);
    }
}

TEST(DialogEditDoc, CancelChangesNothing)
{
    RecordFixture f;
    EditDocConditions dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editTemperature", "90");
    Click(&dlg, "buttonCancel");
    EXPECT_FALSE(f.doc->IsModified());
    // Compared with a tolerance because 59 F passes through another unit on its way in and out.
    EXPECT_NEAR(f.doc->GetBallistics().GetConditions().GetTemperature().fahrenheit(), 59, 1e-9);
}

// OK with an invalid field stays open and hands nothing over; Cancel after it, with "Also save
// to my list on OK" ticked, leaves the document and every list file as they were.
TEST(DialogEditDoc, ARefusedOKAndCancelLeaveDocumentAndListFilesAlone)
{
    RecordFixture f;
    const std::string before = f.Snapshot();
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editNotes", "good");
    Find<QCheckBox>(&dlg, "checkSaveToList")->setChecked(true);
    Type(&dlg, "editNotes", "not stored");
    Type(&dlg, "editMass", "-1");
    f.ui.messages.clear();
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Please enter a number between 0 and 10000."});
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_FALSE(f.doc->IsModified());
    Click(&dlg, "buttonCancel");
    EXPECT_EQ(f.Snapshot(), before);
    EXPECT_EQ(f.store.m_cartridges.GetCount(), 0);
}

// The box says what it does: OK also adds the record as edited to the user's list and writes
// the list's file; without the box, OK saves no list.
TEST(DialogEditDoc, SaveToListOnOKAddsTheEditedRecordAsTheUsers)
{
    RecordFixture f;
    Cartridge factory = MakeRecord<Cartridge>("Factory load", false);
    f.doc->SetCartridge(factory, false);
    f.doc->SetModifiedFlag(false);
    {
        EditDocCartridge dlg(f.WithDoc());
        dlg.Open();
        QCheckBox* pBox = Find<QCheckBox>(&dlg, "checkSaveToList");
        EXPECT_EQ(pBox->text(), "Also save to my list on OK");
        EXPECT_FALSE(pBox->isChecked());
        Type(&dlg, "editNotes", "edited");
        EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
        EXPECT_EQ(f.store.m_cartridges.GetCount(), 0);
        EXPECT_EQ(f.UserFile("user.ctg"), "");
    }
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    Find<QCheckBox>(&dlg, "checkSaveToList")->setChecked(true);
    Type(&dlg, "editNotes", "kept");
    // Nothing is saved before OK.
    EXPECT_EQ(f.UserFile("user.ctg"), "");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    ASSERT_EQ(f.store.m_cartridges.GetCount(), 1);
    EXPECT_TRUE(f.store.m_cartridges[0].IsUser());
    EXPECT_STREQ(f.store.m_cartridges[0].GetName(), "Factory load");
    EXPECT_STREQ(f.store.m_cartridges[0].GetNotes(), "kept");
    EXPECT_EQ(f.RecordsInFile("user.ctg"), 1);
    EXPECT_STREQ(f.doc->GetBallistics().GetCartridge().GetNotes(), "kept");
}

TEST(DialogEditDoc, SaveToListSavesNothingWhileAFieldIsInvalid)
{
    RecordFixture f;
    EditDocFirearm dlg(f.WithDoc());
    dlg.Open();
    Find<QCheckBox>(&dlg, "checkSaveToList")->setChecked(true);
    Type(&dlg, "editSightHeight", "51");
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.store.m_firearms.GetCount(), 0);
    EXPECT_EQ(f.UserFile("user.gun"), "");
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Please enter a number between 0 and 50."});
}

// Iron sights always have power 1 and the ELCAN 3.4, shown in a read-only field. The mil-dot scope
// keeps the power it was given and can be edited.
TEST(DialogEditDoc, FirearmPowerIsFixedForIronSightsAndTheELCAN)
{
    struct Case
    {
        int type;
        const char* shown;
        bool readOnly;
        double stored;
    };
    for (const Case& c :
         {Case{SIGHT_IRON_PISTOL, "1", true, 1}, Case{SIGHT_SCOPE_ELCAN, "3.4", true, 3.4},
          Case{SIGHT_SCOPE_MILDOT, "8", false, 8}})
    {
        RecordFixture f;
        Firearm gun;
        gun.SetSightType(c.type);
        // The same 8 in each case, so a 1 or 3.4 in the field can only come from the sight type.
        gun.SetPower(8);
        f.doc->SetFirearm(gun, false);
        EditDocFirearm dlg(f.WithDoc());
        dlg.Open();
        EXPECT_EQ(Text(&dlg, "editPower"), c.shown) << c.type;
        EXPECT_EQ(Find(&dlg, "editPower")->isReadOnly(), c.readOnly) << c.type;
        EXPECT_EQ(Find<QComboBox>(&dlg, "sightTypeBox")->currentText(), SightTypeName(c.type));
        EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
        // OK stores the fixed power although the user typed nothing, which replaces the 8.
        EXPECT_EQ(f.doc->GetBallistics().GetFirearm().GetPower(), c.stored) << c.type;
    }
}

TEST(DialogEditDoc, ChoosingTheELCANForcesItsPower)
{
    RecordFixture f;
    EditDocFirearm dlg(f.WithDoc());
    dlg.Open();
    auto* pType = Find<QComboBox>(&dlg, "sightTypeBox");
    Choose(pType, "Scope, ELCAN");
    EXPECT_EQ(Text(&dlg, "editPower"), "3.4");
    Choose(pType, "Scope, dot");
    // Changing to another scope unlocks the field but does not bring back the power from before
    // the ELCAN.
    EXPECT_EQ(Text(&dlg, "editPower"), "3.4");
    EXPECT_FALSE(Find(&dlg, "editPower")->isReadOnly());
    EXPECT_EQ(pType->currentText(), "Scope, dot"); // the box is not refilled
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.doc->GetBallistics().GetFirearm().GetSightType(), SIGHT_SCOPE_DOT);
}

// The edit dialogs have no read-only state: a factory record's calculators work.
TEST(DialogEditDoc, CalculatorsWorkOnFactoryRecordsAndSetTheFields)
{
    RecordFixture f;
    f.doc->SetCartridge(MakeRecord<Cartridge>("Factory load", false), false);
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    EXPECT_TRUE(Find<QPushButton>(&dlg, "buttonBCViaVelocity")->isEnabled());
    EXPECT_FALSE(Find(&dlg, "editName")->isReadOnly());
    // Typed before the calculator runs, to show that refilling the fields afterwards does not lose
    // other entries.
    Type(&dlg, "editNotes", "kept");
    // Plays the user inside the calculator. It has to exist before the click, because the click
    // opens the calculator and comes back only when that is closed.
    ModalScript script(
        [](CExchangeDialog& calc)
        {
            Type(&calc, "editRange", "100");
            Type(&calc, "editVelocity", "2300");
            return PressOK(calc);
        });
    Click(&dlg, "buttonBCViaVelocity");
    EXPECT_EQ(script.opened, 1);
    // Read from the working record, which has the fitted value before OK while the document still
    // has the old one.
    const double bc = dlg.GetRecord().GetBC();
    // Below the default 0.462, because a bullet that is down to 2300 ft/s at 100 yards has met
    // more drag than the default load does.
    EXPECT_NEAR(bc, 0.4425, 0.001);
    // Shown as a person writes it; the record keeps every digit, also through OK.
    EXPECT_EQ(Text(&dlg, "editBC"), CFieldExchange::FormatNumber(bc, 4));
    EXPECT_EQ(Text(&dlg, "editNotes"), "kept");
    // Only OK hands the record over.
    EXPECT_EQ(f.doc->GetBallistics().GetCartridge().GetBC(), 0.462);
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    // Equal to the last digit. Had OK read the field back, only the four shown decimals would have
    // arrived.
    EXPECT_EQ(f.doc->GetBallistics().GetCartridge().GetBC(), bc);
}

// The document dialog takes the spread calculator's mean only when "Update MV" was checked.
TEST(DialogEditDoc, SpreadMeanOnlyWhenAsked)
{
    RecordFixture f;
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    // The script captures this by reference, so changing it between the two clicks changes what
    // the same script does.
    bool bUpdateMV = false;
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            for (const char* v : {"2600", "2620"})
            {
                Type(&calc, "editVelocity", v);
                Click(&calc, "buttonAdd");
            }
            Find<QCheckBox>(&calc, "checkUpdateMV")->setChecked(bUpdateMV);
            return PressOK(calc);
        });
    Click(&dlg, "buttonSDev");
    // The box was unchecked, so the velocity stays at 2500 although the readings average 2610.
    EXPECT_EQ(Text(&dlg, "editVelocity"), "2500");
    // 2600 and 2620 lie 10 on either side of their mean: sqrt(200 / 1) = 14.14, shown with one
    // decimal.
    EXPECT_EQ(Text(&dlg, "editSDev"), "14.1");
    // Behind the rounded text the dialog keeps the full value, in ft/s.
    EXPECT_NEAR(dlg.m_v.dVelocitySDev, std::sqrt(200.0), 1e-9);
    bUpdateMV = true;
    Click(&dlg, "buttonSDev");
    EXPECT_EQ(Text(&dlg, "editVelocity"), "2610");
}

TEST(DialogEditDoc, CalibreInMillimetresStoresTheCalibre)
{
    RecordFixture f;
    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    Type(&dlg, "editCaliberMm", "25.4");
    // The inch field follows while the millimetres are typed, before OK. 25.4 mm are 1 inch,
    // stored as 0.0254 m.
    EXPECT_EQ(Text(&dlg, "editCaliberIn"), "1");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(f.doc->GetBallistics().GetCartridge().GetCalibre(), 0.0254);
}

TEST(DialogEditDoc, SightAngleCalculatorAddsTheOffset)
{
    RecordFixture f;
    EditDocFirearm dlg(f.WithDoc());
    dlg.Open();
    // The calculator finds the angle the bullet really needs, and the field must show it with this
    // offset added: 2 + 4.2325 = 6.2325.
    Type(&dlg, "editOffset", "2");
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            Type(&calc, "editRange", "100");
            Type(&calc, "editHeight", "0");
            return PressOK(calc);
        });
    Click(&dlg, "buttonCalculate");
    // The default load zeroed at 100 yards needs about 4.23 MOA.
    EXPECT_NEAR(Text(&dlg, "editSightAngle").toDouble(), 2 + 4.2325, 0.001);
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const Firearm& gun = f.doc->GetBallistics().GetFirearm();
    // The effective angle is without the offset, so it comes back to 4.2325 minutes.
    EXPECT_NEAR(gun.GetEffectiveSightAngle() * 57.29577951308232 * 60, 4.2325, 0.001);
}

// A zero calculated for 200 m shows 200.0 m as the firearm's zero, and the firearm's zero
// range, which would solve the angle again, goes blank.
TEST(DialogEditDoc, TheCalculatedZeroShowsTheRangeAskedFor)
{
    RecordFixture f;
    Firearm zeroed = f.doc->GetBallistics().GetFirearm();
    zeroed.SetZeroRange(100 * 3 * 12 * 0.0254);
    f.doc->SetFirearm(zeroed, false);
    DialogContext metric = f.WithDoc();
    metric.units = UnitSystem::Metric;
    EditDocFirearm dlg(metric);
    dlg.Open();
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            Type(&calc, "editRange", "200");
            Type(&calc, "editHeight", "0");
            return PressOK(calc);
        });
    Click(&dlg, "buttonCalculate");
    EXPECT_EQ(Text(&dlg, "editZeroRange"), "");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    Ballistics b = f.doc->GetBallistics();
    EXPECT_FALSE(b.GetFirearm().HasZeroRange());
    char sz[32];
    std::snprintf(sz, sizeof sz, "%.1f", b.FarZero());
    EXPECT_STREQ(sz, "200.0");
}

TEST(DialogEditDoc, ConditionsFieldsRoundTripTheirUnits)
{
    RecordFixture f;
    EditDocConditions dlg(f.WithDoc());
    dlg.Open();
    // 59 F goes to kelvin and back with the library's formulas: not exactly 59.
    EXPECT_NEAR(Text(&dlg, "editTemperature").toDouble(), 59, 1e-12);
    EXPECT_EQ(Text(&dlg, "editWindSpeed"), "10");
    EXPECT_EQ(Text(&dlg, "editWindSpeedError"), "2");
    EXPECT_EQ(Text(&dlg, "editWindAngle"), "90");
    EXPECT_EQ(Text(&dlg, "editBarometer"), "29.53");
    EXPECT_EQ(Text(&dlg, "editShotsPerGroup"), "5");
    EXPECT_EQ(Text(&dlg, "editGroupSimulations"), "500");
    EXPECT_EQ(Text(&dlg, "editGroupSize"), "1");
    Type(&dlg, "editWindSpeed", "5");
    Type(&dlg, "editWindAngle", "45");
    Type(&dlg, "editShotsPerGroup", "10");
    Find<QCheckBox>(&dlg, "checkEnabled")->setChecked(true);
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const Conditions& c = f.doc->GetBallistics().GetConditions();
    EXPECT_DOUBLE_EQ(c.GetWindSpeed(), 5.0 * 5280 / 3600 * 12 * 0.0254);
    EXPECT_DOUBLE_EQ(c.GetWindDirection(), 45 * 0.017453292519943295);
    EXPECT_EQ(c.GetShotsPerGroup(), 10);
    EXPECT_TRUE(c.IsDesiredGroupEnabled());
}

// A shooter's clock position is taken for the wind angle and the hint names the clock of what
// is typed: 3 o'clock is a wind from the right, which blows toward 270 degrees.
TEST(DialogEditDoc, TheWindTakesAClockPosition)
{
    RecordFixture f;
    EditDocConditions dlg(f.WithDoc());
    dlg.Open();
    QLabel* pHint = Find<QLabel>(&dlg, "labelWindHint");
    EXPECT_EQ(pHint->text(), "from 9 o'clock");
    Find(&dlg, "editWindAngle")->setText("3 o'clock");
    EXPECT_EQ(pHint->text(), "from 3 o'clock");
    Find(&dlg, "editWindAngle")->setText("200");
    EXPECT_EQ(pHint->text(), "from 12:30 o'clock");
    Type(&dlg, "editWindAngle", "3 o'clock");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(f.doc->GetBallistics().GetConditions().GetWindDirection(),
                     270 * 0.017453292519943295);
    EXPECT_TRUE(f.ui.messages.empty());
}
} // namespace

namespace
{
// Values read as a person writes them, and an OK that changes no field changes no value.
TEST(DialogEditDoc, ValuesShowRoundedAndUntouchedFieldsKeepEveryDigit)
{
    RecordFixture f;
    Conditions c;
    c.SetTemperature(Temperature(59.0000000000001, TemperatureUnit::Fahrenheit));
    f.doc->SetConditions(c, false);
    Cartridge k;
    k.SetBC(0.456695556640625);
    k.SetMuzzleVelocity(2599.07539748144 * 12 * 0.0254);
    f.doc->SetCartridge(k, false);
    const std::string before = f.DocumentState();

    EditDocConditions cond(f.WithDoc());
    cond.Open();
    EXPECT_EQ(Text(&cond, "editTemperature"), "59");
    EXPECT_EQ(Text(&cond, "editGravity"), "32.174");
    EXPECT_EQ(Text(&cond, "editBarometer"), "29.53");
    EXPECT_EQ(PressOK(cond), QDialog::Accepted);

    EditDocCartridge cart(f.WithDoc());
    cart.Open();
    EXPECT_EQ(Text(&cart, "editBC"), "0.4567");
    EXPECT_EQ(Text(&cart, "editVelocity"), "2599.1");
    EXPECT_EQ(PressOK(cart), QDialog::Accepted);

    EditDocFirearm gun(f.WithDoc());
    gun.Open();
    EXPECT_EQ(PressOK(gun), QDialog::Accepted);
    EXPECT_EQ(f.DocumentState(), before);

    // A field the user changed takes the typed value and shows it in the field's format.
    EditDocCartridge typed(f.WithDoc());
    typed.Open();
    Type(&typed, "editVelocity", " 2650.50 ");
    EXPECT_EQ(PressOK(typed), QDialog::Accepted);
    EXPECT_EQ(Text(&typed, "editVelocity"), "2650.5");
    EXPECT_NEAR(f.doc->GetBallistics().GetCartridge().GetMuzzleVelocity(), 2650.5 * 12 * 0.0254,
                1e-12);
    EXPECT_EQ(f.doc->GetBallistics().GetCartridge().GetBC(), 0.456695556640625);
}
} // namespace

namespace
{
// The barometer helper turns a station reading at the dialog's altitude into the sea-level
// value; the wind and barometer fields say which way round and which pressure they want.
TEST(DialogEditDoc, StationPressureBecomesTheBarometerAtTheTypedAltitude)
{
    RecordFixture f;
    EditDocConditions dlg(f.WithDoc());
    dlg.Open();
    EXPECT_NE(
        Find(&dlg, "editWindAngle")->toolTip().indexOf("90 to the right (a wind from the left"),
        -1);
    EXPECT_NE(Find(&dlg, "editBarometer")->statusTip().indexOf("corrected to sea level"), -1);
    Type(&dlg, "editAltitude", "5000");
    QString shownAltitude;
    ModalScript script(
        [&](CExchangeDialog& calc)
        {
            shownAltitude = Find<QLabel>(&calc, "labelAltitude")->text();
            Type(&calc, "editStationPressure", "24.896");
            return PressOK(calc);
        });
    Click(&dlg, "buttonFromStation");
    EXPECT_EQ(shownAltitude, "read at 5000 ft above sea level");
    EXPECT_EQ(Text(&dlg, "editBarometer"), "29.92");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_NEAR(f.doc->GetBallistics().GetConditions().GetBarometer() / 3386.3881578947367, 29.9213,
                1e-3);
}
} // namespace

// The cartridge dialog shows the document's drag model beside the ballistic coefficient; OK
// hands a new choice to the document, Cancel leaves it.
TEST(DialogEditDoc, CartridgeDialogChoosesTheDragModel)
{
    RecordFixture f;
    f.doc->SetDragModel(DragModel::G1);
    f.doc->SetModifiedFlag(false);
    {
        EditDocCartridge dlg(f.WithDoc());
        dlg.Open();
        auto* pBox = Find<QComboBox>(&dlg, "comboDragModel");
        ASSERT_EQ(pBox->count(), 11);
        EXPECT_EQ(pBox->currentText(), "G1 table");
        EXPECT_EQ(pBox->itemText(0), "Zone model");
        EXPECT_EQ(pBox->itemText(9), "RA4 table");
        EXPECT_EQ(pBox->itemText(10), "Measured curve");
        pBox->setCurrentIndex(2);
        Click(&dlg, "buttonCancel");
    }
    EXPECT_EQ(f.doc->GetDragModel(), DragModel::G1);
    EXPECT_FALSE(f.doc->IsModified());

    EditDocCartridge dlg(f.WithDoc());
    dlg.Open();
    Find<QComboBox>(&dlg, "comboDragModel")->setCurrentIndex(2);
    EXPECT_EQ(dlg.GetDragModel(), DragModel::G7);
    // Without a G7 BC the G7 table is refused, and the dialog stays open.
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.doc->GetDragModel(), DragModel::G1);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_NE(f.ui.messages.back().text.find("G7 BC"), std::string::npos);
    Type(&dlg, "editBC7", "0.22");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_EQ(f.doc->GetBallistics().GetCartridge().GetBC7(), 0.22);
    EXPECT_EQ(f.doc->GetDragModel(), DragModel::G7);
    EXPECT_TRUE(f.doc->IsModified());
}

namespace
{
// The spin's and the earth's values: typed, stored, shown again; a blank latitude is no
// latitude, and a typed one goes back to blank when cleared. In metric the twist and the length
// are millimetres.
TEST(DialogEditDoc, SpinAndEarthFieldsRoundTrip)
{
    RecordFixture f;
    {
        EditDocConditions dlg(f.WithDoc());
        dlg.Open();
        EXPECT_EQ(Text(&dlg, "editLatitude"), "");
        EXPECT_EQ(Text(&dlg, "editAzimuth"), "0");
        Type(&dlg, "editLatitude", "-33.5");
        Type(&dlg, "editAzimuth", "270");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        const Conditions& c = f.doc->GetBallistics().GetConditions();
        ASSERT_TRUE(c.HasLatitude());
        EXPECT_DOUBLE_EQ(c.GetLatitude(), -33.5 * 0.017453292519943295);
        EXPECT_DOUBLE_EQ(c.GetAzimuth(), 270 * 0.017453292519943295);
    }
    {
        EditDocConditions dlg(f.WithDoc());
        dlg.Open();
        EXPECT_EQ(Text(&dlg, "editLatitude"), "-33.5");
        Type(&dlg, "editLatitude", "91");
        EXPECT_NE(PressOK(dlg), QDialog::Accepted);
        Type(&dlg, "editLatitude", " ");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        EXPECT_FALSE(f.doc->GetBallistics().GetConditions().HasLatitude());
    }
    {
        EditDocFirearm dlg(f.WithDoc());
        dlg.Open();
        EXPECT_EQ(Text(&dlg, "editTwist"), "0");
        Type(&dlg, "editTwist", "10");
        Find<QCheckBox>(&dlg, "checkLeftTwist")->setChecked(true);
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        const Firearm& fa = f.doc->GetBallistics().GetFirearm();
        EXPECT_DOUBLE_EQ(fa.GetTwist(), 10 * 0.0254);
        EXPECT_EQ(fa.GetTwistDirection(), TwistDirection::Left);
    }
    {
        DialogContext metric = f.WithDoc();
        metric.units = UnitSystem::Metric;
        EditDocCartridge dlg(metric);
        dlg.Open();
        Type(&dlg, "editBulletLength", "31");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        EXPECT_NEAR(f.doc->GetBallistics().GetCartridge().GetBulletLength(), 0.031, 1e-12);
        EditDocFirearm twist(metric);
        twist.Open();
        EXPECT_EQ(Text(&twist, "editTwist"), "254");
        EXPECT_TRUE(Find<QCheckBox>(&twist, "checkLeftTwist")->isChecked());
    }
}
} // namespace

// The scope's clicks and reticle: typed in their unit, stored as angles, shown back as typed;
// the document then shows the click and hold rows.
TEST(DialogEditDoc, FirearmClicksAndReticleReachTheDocument)
{
    RecordFixture f;
    EditDocFirearm dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editElevationClick"), "0");
    Type(&dlg, "editElevationClick", "0.25");
    Type(&dlg, "editWindageClick", "0.25");
    Find<QComboBox>(&dlg, "comboClickUnit")->setCurrentIndex(1);   // MOA
    Find<QComboBox>(&dlg, "comboReticleUnit")->setCurrentIndex(2); // mil
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const Firearm& gun = f.doc->GetBallistics().GetFirearm();
    EXPECT_DOUBLE_EQ(gun.GetElevationClick(), 0.25 / 60 * 3.14159265358979323846 / 180);
    EXPECT_EQ(gun.GetClickUnit(), SightUnit::Moa);
    EXPECT_EQ(gun.GetReticleUnit(), SightUnit::Mil);
    const auto rows = f.doc->GetCurrentEntry().Dependents();
    EXPECT_NE(std::find(rows.begin(), rows.end(), VAR_ELEVATION_CLICKS), rows.end());

    EditDocFirearm again(f.WithDoc());
    again.Open();
    EXPECT_EQ(Text(&again, "editElevationClick"), "0.25");
    EXPECT_EQ(Find<QComboBox>(&again, "comboReticleUnit")->currentIndex(), 2);
}

// A moving target typed into the conditions: its speed and direction reach the document,
// whose table then shows the lead rows.
TEST(DialogEditDoc, ConditionsTakeAMovingTarget)
{
    RecordFixture f;
    EditDocConditions dlg(f.WithDoc());
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editTargetSpeed"), "0");
    EXPECT_EQ(Text(&dlg, "editTargetDirection"), "90");
    Type(&dlg, "editTargetSpeed", "5");
    Type(&dlg, "editTargetDirection", "270");
    EXPECT_EQ(PressOK(dlg), QDialog::Accepted);
    const Conditions& c = f.doc->GetBallistics().GetConditions();
    EXPECT_DOUBLE_EQ(c.GetTargetSpeed(), 5 * 0.44704);
    EXPECT_DOUBLE_EQ(c.GetTargetDirection(), 270 * 3.14159265358979323846 / 180);
    const auto rows = f.doc->GetCurrentEntry().Dependents();
    EXPECT_NE(std::find(rows.begin(), rows.end(), VAR_LEAD_MOA), rows.end());
}
