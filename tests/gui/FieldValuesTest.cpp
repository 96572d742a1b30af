// What the edit fields show of a value: as typed in the system of units it was typed in, after
// any number of round trips, to the digits of its quantity in the other system, and an OK
// without an edit leaves the record as it was, bit for bit.

#include "AppFixture.h"
#include "DialogRecordFixture.h"

#include "gui/GraphBar.h"
#include "gui/TableBar.h"
#include "gui/dialogs/EditDocRecords.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using MakeDialog = std::function<CExchangeDialog*(const DialogContext&)>;

DialogContext In(DialogContext ctx, UnitSystem units)
{
    ctx.units = units;
    return ctx;
}

UnitSystem Other(UnitSystem units)
{
    return units == UnitSystem::Metric ? UnitSystem::Customary : UnitSystem::Metric;
}

const MakeDialog kCartridge = [](const DialogContext& x) { return new EditDocCartridge(x); };
const MakeDialog kConditions = [](const DialogContext& x) { return new EditDocConditions(x); };
const MakeDialog kFirearm = [](const DialogContext& x) { return new EditDocFirearm(x); };

// The width an edit leaves its text: inside its frame, without its margins and the two pixels
// a line edit keeps on each side.
int TextRoom(const QLineEdit* pEdit)
{
    QStyleOptionFrame opt;
    opt.initFrom(pEdit);
    opt.rect = pEdit->rect();
    opt.lineWidth = pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, pEdit);
    const QRect r = pEdit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, pEdit);
    const QMargins m = pEdit->textMargins();
    return r.width() - m.left() - m.right() - 4;
}

// The text of one field of a dialog opened on the document in units.
QString Shown(RecordFixture& f, const MakeDialog& make, UnitSystem units, const char* szEdit)
{
    std::unique_ptr<CExchangeDialog> dlg(make(In(f.WithDoc(), units)));
    dlg->Open();
    return Text(dlg.get(), szEdit);
}
} // namespace

TEST(FieldValues, TypedValuesShowAsTypedAndConvertedOnesToTheirQuantitysDigits)
{
    const UnitSystem C = UnitSystem::Customary;
    const UnitSystem M = UnitSystem::Metric;
    struct Case
    {
        const char* name;
        const MakeDialog& make;
        const char* edit;
        UnitSystem typedIn;
        const char* typed;
        const char* other; // shown in the other system
    };
    const Case cases[] = {
        {"group", kCartridge, "editGroup5", C, "0.8604", "0.8604"},   // MOA in both
        {"group m", kCartridge, "editGroup5", M, "0.8604", "0.8604"}, // MOA in both
        {"sd", kCartridge, "editSDev", C, "12.3456", "3.76"},         // ft/s, m/s
        {"sd m", kCartridge, "editSDev", M, "12.3456", "40.5"},
        {"wind", kConditions, "editWindSpeed", C, "9.87654", "4.42"}, // mph, m/s
        {"wind m", kConditions, "editWindSpeed", M, "9.87654", "22.1"},
        {"bc", kCartridge, "editBC", C, "1.2345", "1.2345"},
        {"mass", kCartridge, "editMass", C, "12.345", "0.8"}, // grains, g
        {"mass m", kCartridge, "editMass", M, "12.345", "190.5"},
        {"zero", kFirearm, "editZeroRange", M, "100", "109.36"}, // m, yd
        {"zero yd", kFirearm, "editZeroRange", C, "100", "91.44"},
        {"temperature", kConditions, "editTemperature", M, "21.3", "70.3"}, // C, F
        {"altitude", kConditions, "editAltitude", M, "1234.5", "4050.2"},   // m, ft
        {"barometer", kConditions, "editBarometer", M, "1013.25", "29.92"}, // hPa, inHg
        {"sight height", kFirearm, "editSightHeight", C, "1.55", "3.94"},   // in, cm
    };
    for (const Case& c : cases)
    {
        RecordFixture f;
        {
            std::unique_ptr<CExchangeDialog> dlg(c.make(In(f.WithDoc(), c.typedIn)));
            dlg->Open();
            Type(dlg.get(), c.edit, c.typed);
            ASSERT_EQ(PressOK(*dlg), QDialog::Accepted) << c.name;
            ASSERT_TRUE(f.ui.messages.empty()) << c.name;
        }
        const std::string typed = f.DocumentState();
        EXPECT_EQ(Shown(f, c.make, c.typedIn, c.edit), c.typed) << c.name;
        EXPECT_EQ(Shown(f, c.make, Other(c.typedIn), c.edit), c.other) << c.name;
        // OK on a dialog left as shown, in either system, changes nothing, however the field
        // rounded the value.
        for (UnitSystem units : {Other(c.typedIn), c.typedIn})
        {
            for (const MakeDialog* make : {&kCartridge, &kConditions, &kFirearm})
            {
                std::unique_ptr<CExchangeDialog> dlg((*make)(In(f.WithDoc(), units)));
                dlg->Open();
                ASSERT_EQ(PressOK(*dlg), QDialog::Accepted) << c.name;
            }
            EXPECT_EQ(f.DocumentState(), typed) << c.name;
        }
        EXPECT_EQ(Shown(f, c.make, c.typedIn, c.edit), c.typed) << c.name;
    }
}

// The bars hold what was typed, show it as typed in its system and to the quantity's digits in
// the other, and a field left as shown changes nothing when it loses the focus.
TEST(FieldValues, BarsShowTypedValuesInEitherSystem)
{
    AppFixture f;
    f.Command("UnitsMetric");
    f.Command("Graphic");
    CGraphViewBar& graph = *f.Child().GraphBar();
    f.Type(graph.StartField(), "200");
    const double dStart = f.Doc().GetCurrentEntry().GetGraphFrom();
    f.Command("UnitsCustomary");
    f.Settle();
    EXPECT_EQ(graph.StartField()->text(), "218.72");
    // Leaving the field as shown keeps the exact value.
    f.Type(graph.StartField(), graph.StartField()->text());
    EXPECT_EQ(f.Doc().GetCurrentEntry().GetGraphFrom(), dStart);
    f.Command("UnitsMetric");
    f.Settle();
    EXPECT_EQ(graph.StartField()->text(), "200");

    f.Command("Table");
    CTableBar& table = *f.Child().TableBar();
    f.Type(table.ValueField(3), "123.456");
    f.Command("UnitsCustomary");
    f.Settle();
    EXPECT_EQ(table.ValueField(3)->text(), "135.01");
    f.Type(table.ValueField(3), "135.02");
    EXPECT_EQ(f.Doc().GetCurrentEntry().ColumnValueAt(3), 135.02);
    f.Command("UnitsMetric");
    f.Settle();
    EXPECT_EQ(table.ValueField(3)->text(), "123.46");
    f.Command("UnitsCustomary");
    f.Settle();
    EXPECT_EQ(table.ValueField(3)->text(), "135.02");
}

// The bars' fields hold their widest values at the precision chosen: a range beyond 10000 yd
// typed in metres, an altitude of 200000 ft, and a tracer range of 10000 yd typed in metres.
TEST(FieldValues, BarFieldsHoldTheirWidestValues)
{
    AppFixture f;
    f.Main().resize(800, 600);
    CTableBar& table = *f.Child().TableBar();
    for (int i = 0; i < 10; ++i)
    {
        const QLineEdit* pEdit = table.ValueField(i);
        const QFontMetrics fm(pEdit->font());
        for (const char* szWidest : {"10936.13", "199999.9", "-9999.99"})
            EXPECT_LE(fm.horizontalAdvance(QLatin1String(szWidest)), TextRoom(pEdit)) << szWidest;
    }
    CTarViewBar& target = *f.Child().TargetBar();
    for (const QLineEdit* pEdit : {target.StartField(), target.StopField(), target.RangeField()})
        EXPECT_LE(QFontMetrics(pEdit->font()).horizontalAdvance(QStringLiteral("9999.99")),
                  TextRoom(pEdit));
}
