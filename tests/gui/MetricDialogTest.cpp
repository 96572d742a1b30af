// The record dialogs in metric: every label names a metric unit, the limits are named in it, a
// typed metric value is stored as its customary equivalent, and a field left as shown keeps the
// record's value exactly.

#include "DialogRecordFixture.h"

#include "gui/FieldExchange.h"
#include "gui/dialogs/CalculatorLaunch.h"
#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"
#include "gui/dialogs/FitCalculators.h"
#include "gui/dialogs/SightAngleCalc.h"
#include "gui/dialogs/SpreadCalculators.h"
#include "gui/dialogs/StationPressureCalc.h"
#include "tlmath/Units.h"

#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
using MakeDialog = std::function<CExchangeDialog*(const DialogContext&)>;

// One row of the record dialog table. The maker returns a new dialog that is not yet opened; the
// tests take ownership of it in a unique_ptr and call Open themselves.
struct Named
{
    // Printed when a check fails, and also used to choose rows:
    // UntouchedFieldsKeepTheirValuesExactly runs only those whose name begins with "EditDoc", so a
    // new row's name decides whether it is covered there.
    const char* name;
    MakeDialog make;
};

const std::vector<Named>& RecordDialogs()
{
    // Built once, on the first call, and shared by the tests that walk it. The rows hold makers
    // rather than dialogs, so each test builds its own against its own fixture.
    static const std::vector<Named> all = {
        {"EditDocCartridge", [](const DialogContext& x) { return new EditDocCartridge(x); }},
        {"EditDocConditions", [](const DialogContext& x) { return new EditDocConditions(x); }},
        {"EditDocFirearm", [](const DialogContext& x) { return new EditDocFirearm(x); }},
        {"CartridgeSelect", [](const DialogContext& x) { return new CartridgeSelect(x); }},
        {"ConditionsSelect", [](const DialogContext& x) { return new ConditionsSelect(x); }},
        {"FirearmSelect", [](const DialogContext& x) { return new FirearmSelect(x); }},
    };
    return all;
}

// Every calculator in units, built as its launcher builds it.
using MakeCalculator = std::function<CExchangeDialog*(Ballistics*, Ui&, UnitSystem)>;
struct NamedCalculator
{
    const char* name;
    MakeCalculator make;
};

// Sets the units before handing the dialog back, so they are in place when the caller runs Open.
// One instance per calculator type gives functions of the same signature, which fit straight into
// the table below.
template <class Calculator> CExchangeDialog* InUnits(Ballistics* b, Ui& ui, UnitSystem units)
{
    auto* p = new Calculator(b, ui);
    p->SetUnits(units);
    return p;
}

const std::vector<NamedCalculator>& Calculators()
{
    // The station pressure helper takes its units in the constructor and needs no Ballistics, so
    // it has a lambda of its own instead of InUnits.
    static const std::vector<NamedCalculator> all = {
        {"BCViaVelocity", InUnits<CalcBCViaVelocity>},
        {"BCViaDrop", InUnits<CalcBCViaDrop>},
        {"MVViaChrono", InUnits<VelocityViaChrono>},
        {"MVViaDrop", InUnits<VelocityViaDrop>},
        {"SightAngle", InUnits<SightAngleCalc>},
        {"MVSDev", InUnits<MVSDevCalc>},
        {"Accuracy", InUnits<CCalcAcc>},
        {"AccuracyGroups", InUnits<CCalcAccGroups>},
        {"StationPressure", [](Ballistics*, Ui& ui, UnitSystem units)
         { return new StationPressureCalc(5000, ui, units); }},
    };
    return all;
}

// Takes the context by value, so the caller's own context keeps its units and the same fixture can
// still make a customary dialog.
DialogContext Metric(DialogContext ctx)
{
    ctx.units = UnitSystem::Metric;
    return ctx;
}

// The visible labels of a dialog that name a customary unit ("in" as a unit, not as a word).
std::vector<std::string> CustomaryLabels(QWidget* pDialog)
{
    // The word "in" counts only before a closing bracket, a full stop, a colon or the end of the
    // text: "(in)" matches, while "in" followed by another word does not. The other units match as
    // whole words in either case, so "Yards" is found too.
    static const QRegularExpression customary(
        QStringLiteral("\\bin\\b(?=[).:]|$)|"
                       "\\b(inches|yd|yds|yards|ft|feet|fps|gr|grains|inhg|mph|ft-lbs)\\b|"
                       "ft/s|\\(F\\)|of Hg"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> out;
    // isVisibleTo asks whether the label would show if the dialog were shown. It therefore works
    // on dialogs that are only opened here, and leaves out labels hidden on purpose.
    for (QLabel* pLabel : pDialog->findChildren<QLabel*>())
        if (pLabel->isVisibleTo(pDialog) && pLabel->text().contains(customary))
            out.push_back(pLabel->text().toStdString());
    return out;
}
} // namespace

TEST(MetricDialogs, NoLabelNamesACustomaryUnit)
{
    for (const Named& d : RecordDialogs())
    {
        RecordFixture f;
        std::unique_ptr<CExchangeDialog> dlg(d.make(Metric(f.WithDoc())));
        dlg->Open();
        EXPECT_EQ(CustomaryLabels(dlg.get()), std::vector<std::string>()) << d.name;
        // The same walk finds the customary units in the customary dialog.
        std::unique_ptr<CExchangeDialog> customary(d.make(f.WithDoc()));
        customary->Open();
        EXPECT_FALSE(CustomaryLabels(customary.get()).empty()) << d.name;
    }
}

// The calibre in inches is not shown in metric, and the fields beside it move into its place.
TEST(MetricDialogs, TheHiddenCalibreLeavesNoHole)
{
    RecordFixture f;
    EditDocCartridge dlg(Metric(f.WithDoc()));
    dlg.Open();
    EXPECT_FALSE(Find(&dlg, "editCaliberIn")->isVisibleTo(&dlg));
    QLineEdit* pMm = Find(&dlg, "editCaliberMm");
    QLineEdit* pBC = Find(&dlg, "editBC");
    ASSERT_TRUE(pMm->isVisibleTo(&dlg));
    // The millimetres stand where the inches stood, over the BC below.
    EXPECT_EQ(pMm->geometry().left(), pBC->geometry().left());
}

TEST(MetricDialogs, NoCalculatorLabelNamesACustomaryUnit)
{
    for (const NamedCalculator& d : Calculators())
    {
        FakeUi ui;
        Ballistics b;
        std::unique_ptr<CExchangeDialog> dlg(d.make(&b, ui, UnitSystem::Metric));
        dlg->Open();
        EXPECT_EQ(CustomaryLabels(dlg.get()), std::vector<std::string>()) << d.name;
        // The customary dialog is the counter-check: if the pattern or the walk stopped finding
        // anything, the metric half would pass for no reason, and this half would fail.
        std::unique_ptr<CExchangeDialog> customary(d.make(&b, ui, UnitSystem::Customary));
        customary->Open();
        EXPECT_FALSE(CustomaryLabels(customary.get()).empty()) << d.name;
    }
}

TEST(MetricDialogs, FieldsShowMetricValuesAndNameMetricLimits)
{
    struct Case
    {
        const char* edit;
        const char* shown; // of the default record
        const char* limits;
    };
    // The limits are round customary numbers converted and rounded: -100 F gives (-100 - 32) * 5 /
    // 9 = -73.33 and 150 F gives 65.56; -10000 ft * 0.3048 = -3048; 200 mph * 0.44704 = 89.408.
    // The wind shown, 4.47, is 10 mph or 4.4704 m/s rounded to two places.
    const Case conditions[] = {
        {"editTemperature", "15", "Please enter a number between -73.33 and 65.56."},
        {"editAltitude", "0", "Please enter a number between -3048 and 60960."},
        {"editBarometer", "1000", "Please enter a number between 0 and 3386."},
        {"editWindSpeed", "4.47", "Please enter a number between 0 and 89.408."},
        {"editGravity", "9.80665", "Please enter a number between 0.03048 and 97.536."},
    };
    RecordFixture f;
    EditDocConditions dlg(Metric(f.WithDoc()));
    dlg.Open();
    for (const Case& c : conditions)
    {
        EXPECT_EQ(Text(&dlg, c.edit), c.shown) << c.edit;
        // One dialog serves all the cases, so the shown text is kept and typed back at the end of
        // the round. Otherwise the bad value would still be there when the next field is tried,
        // and its message could come up instead.
        const QString before = Text(&dlg, c.edit);
        // A million lies above the upper limit of each field in the table.
        Type(&dlg, c.edit, "1e6");
        f.ui.messages.clear();
        EXPECT_NE(PressOK(dlg), QDialog::Accepted) << c.edit;
        EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{c.limits}) << c.edit;
        Type(&dlg, c.edit, before);
    }
}

TEST(MetricDialogs, TypedMetricValuesAreStoredAsTheirEquivalents)
{
    RecordFixture f;
    {
        EditDocConditions dlg(Metric(f.WithDoc()));
        dlg.Open();
        Type(&dlg, "editTemperature", "30");
        Type(&dlg, "editBarometer", "990");
        Type(&dlg, "editWindSpeed", "5");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        EXPECT_TRUE(f.ui.messages.empty());
        const Conditions& c = f.doc->GetBallistics().GetConditions();
        // 30 C is 30 * 9 / 5 + 32 = 86 F.
        EXPECT_NEAR(c.GetTemperature().fahrenheit(), 86, 1e-9);
        // The record holds the pressure in pascals, so it is turned back into hectopascals for the
        // comparison.
        EXPECT_NEAR(Units::PaToHectopascals(c.GetBarometer()), 990, 1e-9);
        EXPECT_NEAR(c.GetWindSpeed(), 5, 1e-9);
        // The values show again as typed.
        EditDocConditions again(Metric(f.WithDoc()));
        again.Open();
        EXPECT_EQ(Text(&again, "editTemperature"), "30");
        EXPECT_EQ(Text(&again, "editBarometer"), "990");
        EXPECT_EQ(Text(&again, "editWindSpeed"), "5");
    }
    {
        EditDocCartridge dlg(Metric(f.WithDoc()));
        dlg.Open();
        Type(&dlg, "editVelocity", "800");
        Type(&dlg, "editMass", "10");
        Type(&dlg, "editCaliberMm", "7.82");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        const Cartridge& c = f.doc->GetBallistics().GetCartridge();
        EXPECT_NEAR(c.GetMuzzleVelocity(), 800, 1e-9);
        // Grams are typed and kilograms stored, so 10 becomes 0.010; in the same way 7.82 mm
        // becomes 0.00782 m.
        EXPECT_NEAR(c.GetMass(), 0.010, 1e-12);
        EXPECT_NEAR(c.GetCalibre(), 0.00782, 1e-12);
    }
    {
        EditDocFirearm dlg(Metric(f.WithDoc()));
        dlg.Open();
        Type(&dlg, "editSightHeight", "4");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        // The sight height is typed in centimetres and stored in metres.
        EXPECT_NEAR(f.doc->GetBallistics().GetFirearm().GetSightHeight(), 0.04, 1e-12);
    }
}

// A calibre too large is named on the millimetre field metric shows, not on the hidden inches.
TEST(MetricDialogs, ATooLargeCalibreIsNamedOnTheShownField)
{
    RecordFixture f;
    EditDocCartridge dlg(Metric(f.WithDoc()));
    dlg.Open();
    dlg.show();
    Type(&dlg, "editCaliberMm", "600");
    EXPECT_NE(PressOK(dlg), QDialog::Accepted);
    // The limit of 508 mm is 20 inches * 25.4.
    EXPECT_EQ(f.ui.Texts(), std::vector<std::string>{"Please enter a number between 0 and 508."});
    EXPECT_EQ(dlg.focusWidget(), Find(&dlg, "editCaliberMm"));
}

// A value typed at a shown limit stores the limit itself, never a value beyond it.
TEST(MetricDialogs, AValueAtAShownLimitStoresTheLimit)
{
    RecordFixture f;
    EditDocConditions dlg(Metric(f.WithDoc()));
    dlg.Open();
    // The exact limit of 150 F is 65.5555... C, shown as 65.56. Converted back plainly, 65.56 C is
    // 150.008 F, just past the limit, so the shown number has to be taken as standing for the
    // limit itself.
    Type(&dlg, "editTemperature", "65.56");
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_NEAR(f.doc->GetBallistics().GetConditions().GetTemperature().fahrenheit(), 150, 1e-9);
}

// OK on a dialog left as shown gives every record its values back exactly, however the
// metric display rounds them.
TEST(MetricDialogs, UntouchedFieldsKeepTheirValuesExactly)
{
    RecordFixture f;
    Conditions c = f.doc->GetBallistics().GetConditions();
    Temperature t;
    // These values carry more digits than the metric fields show, so a record rebuilt from the
    // displayed text would differ from them.
    t.SetFahrenheit(61.2345678901);
    c.SetTemperature(t);
    c.SetWind(3.33333333333, c.GetWindDirection());
    f.doc->SetConditions(c, false);
    const Ballistics& b = f.doc->GetBallistics();
    Cartridge k = b.GetCartridge();
    k.SetMuzzleVelocity(812.3456789);
    k.SetMass(0.0111111111);
    f.doc->SetCartridge(k, false);
    Firearm fa = b.GetFirearm();
    fa.SetSightHeight(0.0387654321);
    f.doc->SetFirearm(fa, false);
    for (const Named& d : RecordDialogs())
    {
        // rfind with position 0 tests for the prefix only. The select dialogs are passed over,
        // leaving the three that edit the document's own records.
        if (std::string(d.name).rfind("EditDoc", 0) != 0)
            continue;
        std::unique_ptr<CExchangeDialog> dlg(d.make(Metric(f.WithDoc())));
        dlg->Open();
        ASSERT_EQ(PressOK(*dlg), QDialog::Accepted) << d.name;
    }
    const Ballistics& after = f.doc->GetBallistics();
    // These compare with EXPECT_EQ rather than a tolerance, since even a tiny conversion error
    // would mean that an untouched field had been written back.
    EXPECT_EQ(after.GetConditions().GetTemperature().fahrenheit(), t.fahrenheit());
    EXPECT_EQ(after.GetConditions().GetWindSpeed(), 3.33333333333);
    EXPECT_EQ(after.GetCartridge().GetMuzzleVelocity(), 812.3456789);
    EXPECT_EQ(after.GetCartridge().GetMass(), 0.0111111111);
    EXPECT_EQ(after.GetFirearm().GetSightHeight(), 0.0387654321);
}

// A fresh calculator in metric refuses its first empty field with the limits in metric.
TEST(MetricDialogs, CalculatorLimitsAreNamedInMetric)
{
    struct Case
    {
        const char* name;
        const char* message;
    };
    // Again these are converted customary limits: 25 to 1000 yards is 22.86 to 914.4 m, and 1 to
    // 1000 feet is 0.3048 to 304.8 m.
    const Case cases[] = {
        {"BCViaVelocity", "Please enter a number between 22.86 and 914.4."},
        {"BCViaDrop", "Please enter a number between 91.44 and 1828.8."},
        {"MVViaChrono", "Please enter a number between 0.3048 and 304.8."},
        {"SightAngle", "Please enter a number between 9.144 and 1828.8."},
        {"MVSDev", "Please enter a number between 30.48 and 3048."},
        {"Accuracy", "Please enter a number between 60.96 and 3048."},
    };
    for (const Case& c : cases)
    {
        const auto it =
            std::find_if(Calculators().begin(), Calculators().end(),
                         [&](const NamedCalculator& d) { return std::string(d.name) == c.name; });
        // Stops the test before the iterator is used if a name here no longer matches a row of
        // Calculators().
        ASSERT_NE(it, Calculators().end()) << c.name;
        FakeUi ui;
        Ballistics b;
        std::unique_ptr<CExchangeDialog> dlg(it->make(&b, ui, UnitSystem::Metric));
        dlg->Open();
        EXPECT_NE(PressOK(*dlg), QDialog::Accepted) << c.name;
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{c.message}) << c.name;
    }
}

// Typed metric values reach the calculator as their customary equivalents, and the list of
// measurements shows and reads them in metric.
TEST(MetricDialogs, CalculatorsTakeMetricValues)
{
    FakeUi ui;
    Ballistics b;
    SightAngleCalc sight(&b, ui);
    sight.SetUnits(UnitSystem::Metric);
    sight.Open();
    Type(&sight, "editRange", "100");
    Type(&sight, "editHeight", "0");
    ASSERT_EQ(PressOK(sight), QDialog::Accepted);
    // The member holds yards whatever the display units: 100 m / 0.9144 is about 109.361.
    EXPECT_NEAR(sight.m_dRange, 100 / 0.9144, 1e-9);

    CCalcAccGroups groups(&b, ui);
    groups.SetUnits(UnitSystem::Metric);
    groups.Open();
    Type(&groups, "editShots", "5");
    // 91.44 m is exactly 100 yards and 2.54 cm exactly 1 inch, which makes the members checked
    // below round numbers.
    Type(&groups, "editRange", "91.44");
    Type(&groups, "editSize", "2.54");
    Click(&groups, "buttonAdd");
    // The list line rounds the range to 91.4 m, while m_dRange still stands for the full 91.44.
    EXPECT_EQ(Lines(Find<QListWidget>(&groups, "listGroups")), QStringList{"2.54 cm @ 91.4 m"});
    EXPECT_NEAR(groups.m_dRange, 100, 1e-9);
    EXPECT_NEAR(groups.m_dSize, 1, 1e-12);
}

// The station pressure helper names the altitude in metres, takes hPa and gives the
// barometer field its result in hPa, standing for the customary value exactly.
TEST(MetricDialogs, StationPressureWorksInMetric)
{
    RecordFixture f;
    Conditions c = f.doc->GetBallistics().GetConditions();
    c.SetAltitude(1524); // 5000 ft
    f.doc->SetConditions(c, false);
    EditDocConditions dlg(Metric(f.WithDoc()));
    dlg.Open();
    EXPECT_EQ(Text(&dlg, "editAltitude"), "1524");
    // The checks inside the runner count only if it is called; this flag makes the test fail if
    // the button never opens the helper.
    bool bHelperShown = false;
    // The runner stands in for the helper's modal loop, which would otherwise wait for a user. It
    // captures locals of this test by reference, so the previous runner must be put back before
    // the test ends.
    const auto previous = CExchangeDialog::SetModalRunner(
        [&](CExchangeDialog& helper)
        {
            EXPECT_EQ(Find<QLabel>(&helper, "labelAltitude")->text(),
                      "read at 1524 m above sea level");
            bHelperShown = true;
            Type(&helper, "editStationPressure", "850");
            return PressOK(helper);
        });
    Click(&dlg, "buttonFromStation");
    CExchangeDialog::SetModalRunner(previous);
    EXPECT_TRUE(bHelperShown);
    EXPECT_TRUE(f.ui.messages.empty());
    double dShown = 0;
    ASSERT_TRUE(CFieldExchange::ParseNumber(Text(&dlg, "editBarometer"), dShown));
    // In the standard atmosphere the pressure at 1524 m is about 843 hPa, so a station reading of
    // 850 corresponds to roughly 1020 at sea level. The bounds tell that apart from an unconverted
    // 850 and from a value left in inches of mercury.
    EXPECT_GT(dShown, 1000);
    EXPECT_LT(dShown, 1050);
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    // The field shows a rounded number while the record may hold more digits, hence the wide
    // tolerance.
    EXPECT_NEAR(Units::PaToHectopascals(f.doc->GetBallistics().GetConditions().GetBarometer()),
                dShown, 0.5);
}

// A calculated result outside its field's limits is named with the limits in metric.
TEST(MetricDialogs, AResultOutsideItsFieldIsNamedInMetric)
{
    FakeUi ui;
    // The value is passed in feet per second: 20000 * 0.3048 = 6096 m/s. The limits of 500 and
    // 10000 fps become 152.4 and 3048, and the unit inside the field's label is changed to match.
    EXPECT_FALSE(FitsField("Velocity (fps)", 20000, recfields::VELOCITY, UnitSystem::Metric, ui));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{
                              "The result, Velocity (m/s) 6096, lies outside the field's limits "
                              "of 152.4 to 3048; the field keeps its value."});
}
