// The record dialogs in metric: every label names a metric unit, the limits are named in it, a
// typed metric value is stored as its customary equivalent, and a field left as shown keeps the
// record's value exactly.

#include "DialogRecordFixture.h"

#include "gui/dialogs/CartridgeSelect.h"
#include "gui/dialogs/ConditionsSelect.h"
#include "gui/dialogs/EditDocRecords.h"
#include "gui/dialogs/FirearmSelect.h"
#include "tlmath/Units.h"

#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>

namespace
{
using MakeDialog = std::function<CExchangeDialog*(const DialogContext&)>;

struct Named
{
    const char* name;
    MakeDialog make;
};

const std::vector<Named>& RecordDialogs()
{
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

DialogContext Metric(DialogContext ctx)
{
    ctx.units = UnitSystem::Metric;
    return ctx;
}

// The visible labels of a dialog that name a customary unit.
QStringList CustomaryLabels(QWidget* pDialog)
{
    static const QRegularExpression customary(
        QStringLiteral("\\b(in|inches|yd|yds|yards|ft|feet|fps|gr|grains|inhg|mph|ft-lbs)\\b|"
                       "ft/s|\\(F\\)|of Hg"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (QLabel* pLabel : pDialog->findChildren<QLabel*>())
        if (pLabel->isVisibleTo(pDialog) && pLabel->text().contains(customary))
            out << pLabel->text();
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
        EXPECT_EQ(CustomaryLabels(dlg.get()), QStringList()) << d.name;
        // The same walk finds the customary units in the customary dialog.
        std::unique_ptr<CExchangeDialog> customary(d.make(f.WithDoc()));
        customary->Open();
        EXPECT_FALSE(CustomaryLabels(customary.get()).isEmpty()) << d.name;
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
    const Case conditions[] = {
        {"editTemperature", "15", "Please enter a number between -73.33 and 65.56."},
        {"editAltitude", "0", "Please enter a number between -3048 and 60960."},
        {"editBarometer", "1000", "Please enter a number between 0 and 3386."},
        {"editWindSpeed", "4.47", "Please enter a number between 0 and 89.408."},
        {"editGravity", "9.8066", "Please enter a number between 0.03048 and 97.536."},
    };
    RecordFixture f;
    EditDocConditions dlg(Metric(f.WithDoc()));
    dlg.Open();
    for (const Case& c : conditions)
    {
        EXPECT_EQ(Text(&dlg, c.edit), c.shown) << c.edit;
        const QString before = Text(&dlg, c.edit);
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
        EXPECT_NEAR(c.GetTemperature().fahrenheit(), 86, 1e-9);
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
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        const Cartridge& c = f.doc->GetBallistics().GetCartridge();
        EXPECT_NEAR(c.GetMuzzleVelocity(), 800, 1e-9);
        EXPECT_NEAR(c.GetMass(), 0.010, 1e-12);
    }
    {
        EditDocFirearm dlg(Metric(f.WithDoc()));
        dlg.Open();
        Type(&dlg, "editSightHeight", "4");
        ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
        EXPECT_NEAR(f.doc->GetBallistics().GetFirearm().GetSightHeight(), 0.04, 1e-12);
    }
}

// A value typed at a shown limit stores the limit itself, never a value beyond it.
TEST(MetricDialogs, AValueAtAShownLimitStoresTheLimit)
{
    RecordFixture f;
    EditDocConditions dlg(Metric(f.WithDoc()));
    dlg.Open();
    Type(&dlg, "editTemperature", "65.56");
    ASSERT_EQ(PressOK(dlg), QDialog::Accepted);
    EXPECT_NEAR(f.doc->GetBallistics().GetConditions().GetTemperature().fahrenheit(), 150, 1e-9);
}

// OK on a dialog left as shown gives every record its values back exactly, however the
// metric display rounds them.
TEST(MetricDialogs, UntouchedFieldsKeepTheirValuesExactly)
{
    RecordFixture f;
    Ballistics& b = f.doc->GetBallistics();
    Conditions c = b.GetConditions();
    Temperature t;
    t.SetFahrenheit(61.2345678901);
    c.SetTemperature(t);
    c.SetWind(3.33333333333, c.GetWindDirection());
    b.SetConditions(c);
    Cartridge k = b.GetCartridge();
    k.SetMuzzleVelocity(812.3456789);
    k.SetMass(0.0111111111);
    b.SetCartridge(k);
    Firearm fa = b.GetFirearm();
    fa.SetSightHeight(0.0387654321);
    b.SetFirearm(fa);
    for (const Named& d : RecordDialogs())
    {
        if (std::string(d.name).rfind("EditDoc", 0) != 0)
            continue;
        std::unique_ptr<CExchangeDialog> dlg(d.make(Metric(f.WithDoc())));
        dlg->Open();
        ASSERT_EQ(PressOK(*dlg), QDialog::Accepted) << d.name;
    }
    const Ballistics& after = f.doc->GetBallistics();
    EXPECT_EQ(after.GetConditions().GetTemperature().fahrenheit(), t.fahrenheit());
    EXPECT_EQ(after.GetConditions().GetWindSpeed(), 3.33333333333);
    EXPECT_EQ(after.GetCartridge().GetMuzzleVelocity(), 812.3456789);
    EXPECT_EQ(after.GetCartridge().GetMass(), 0.0111111111);
    EXPECT_EQ(after.GetFirearm().GetSightHeight(), 0.0387654321);
}
