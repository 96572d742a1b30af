// The dope card of the sample document "sample_range_308_long" with quarter-MOA clicks and a
// mil reticle: its texts against the independently computed report of the same document
// (heights, drifts, times and velocities at 100 to 1000 yd), worked into clicks and holds by
// hand; the drawing shows every text inside the card; and the settings are checked.

#include "views/DopeCard.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "platform/Archive.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr double MOA = 3.14159265358979323846 / 180 / 60;

struct SampleCard
{
    SampleCard()
    {
        Archive ar =
            Archive::FromFile(std::string(KIVRA_TEST_DATA) + "/fixtures/sample_range_308_long.kvd");
        LoadDocument(doc, ar);
        Firearm f = doc.GetBallistics().GetFirearm();
        f.SetElevationClick(0.25 * MOA);
        f.SetWindageClick(0.25 * MOA);
        f.SetClickUnit(SightUnit::Moa);
        f.SetReticleUnit(SightUnit::Mil);
        doc.SetFirearm(f, false);
        settings.dFirst = 100;
        settings.dStep = 100;
        settings.dLast = 1000;
    }
    IndependentVariableList list;
    CKivraDoc doc{list};
    DopeCardSettings settings;
};
} // namespace

TEST(DopeCard, TextsOfTheSampleDocument)
{
    SampleCard sample;
    const DopeCard card = MakeDopeCard(sample.doc.GetBallistics(), sample.settings);
    // The load, zero and conditions as the report's constants give them.
    EXPECT_EQ(".308 Win 175 gr HPBT, 2650 ft/s, BC 0.505 | Zero 398.8 yd | 48 F, 30.05 inHg, "
              "850 ft",
              card.sLoad);
    EXPECT_EQ("Target rifle | Clicks: elevation 0.25 MOA, windage 0.25 MOA | Holds in mil",
              card.sSight);
    EXPECT_EQ((std::vector<std::string>{"Range (yd)", "Elev. (clicks)", "Elev. (mil)",
                                        "Wind 10 mph (mil)", "Time (s)", "Vel. (ft/s)"}),
              card.head);
    ASSERT_EQ(10u, card.rows.size());
    // Clicks: -Height (moa) / 0.25 rounded (300 yd: -3.17 / 0.25 = -12.68; 1000 yd: 31.01 /
    // 0.25 = 124.04). Hold: -Height (mils) to a tenth. Wind: the report's drift for 7 mph at
    // 60 degrees, times 10 / (7 sin 60) = 1.6496 (500 yd: 0.71 mil -> 1.17; 1000 yd: 1.80 ->
    // 2.97). Time to hundredths, velocity as the report.
    EXPECT_EQ((std::vector<std::string>{"300", "D13", "D0.9", "0.6", "0.38", "2123"}),
              card.rows[2]);
    EXPECT_EQ((std::vector<std::string>{"500", "U15", "U1.1", "1.2", "0.69", "1804"}),
              card.rows[4]);
    EXPECT_EQ((std::vector<std::string>{"1000", "U124", "U9.0", "3.0", "1.74", "1138"}),
              card.rows[9]);
}

TEST(DopeCard, TheDrawingShowsEveryTextInsideTheCard)
{
    SampleCard sample;
    const DopeCard card = MakeDopeCard(sample.doc.GetBallistics(), sample.settings);
    for (DopeCardPaper paper : {DopeCardPaper::A6, DopeCardPaper::PageOfFour})
    {
        RecordingCanvas canvas;
        canvas.printing = true;
        canvas.deviceSize = Size{1240, 1748}; // A6 at 300 dpi
        DrawDopeCardPage(canvas, card, paper);
        std::vector<std::string> texts;
        for (const CanvasCall& call : canvas.Texts())
        {
            texts.push_back(call.text);
            ASSERT_EQ(4u, call.args.size());
            EXPECT_GE(call.args[0], 0);
            EXPECT_LE(call.args[2], canvas.deviceSize.cx);
            EXPECT_LE(call.args[3], canvas.deviceSize.cy);
        }
        const std::size_t nCards = paper == DopeCardPaper::PageOfFour ? 4 : 1;
        const std::size_t nPerCard = texts.size() / nCards;
        ASSERT_EQ(nPerCard * nCards, texts.size());
        // Each card: the titles split at their bars, the heads at their units, the rows.
        const std::vector<std::string> first(texts.begin(), texts.begin() + 6);
        EXPECT_EQ((std::vector<std::string>{
                      ".308 Win 175 gr HPBT, 2650 ft/s, BC 0.505", "Zero 398.8 yd",
                      "48 F, 30.05 inHg, 850 ft", "Target rifle",
                      "Clicks: elevation 0.25 MOA, windage 0.25 MOA", "Holds in mil"}),
                  first);
        EXPECT_EQ("Range", texts[6]);
        EXPECT_EQ("(yd)", texts[12]);
        const std::vector<std::string> last(texts.begin() + nPerCard - 6, texts.begin() + nPerCard);
        EXPECT_EQ(card.rows.back(), last);
    }
}

TEST(DopeCard, SettingsAreCheckedAndTheRowsBounded)
{
    struct Case
    {
        double dFirst, dStep, dLast;
        bool bValid;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {100, 50, 1000, true},   {0, 25, 0, true},        {100, 0, 1000, false},
        {100, -50, 1000, false}, {500, 50, 100, false},   {NaN, 50, 100, false},
        {100, NaN, 1000, false}, {100, 50, 20001, false}, {-1, 50, 100, false},
    };
    for (const Case& c : cases)
    {
        DopeCardSettings s;
        s.dFirst = c.dFirst;
        s.dStep = c.dStep;
        s.dLast = c.dLast;
        EXPECT_EQ(c.bValid, CheckDopeCardSettings(s) == nullptr)
            << c.dFirst << " " << c.dStep << " " << c.dLast;
    }
    SampleCard sample;
    sample.settings.dFirst = 0;
    sample.settings.dStep = 1;
    EXPECT_EQ(static_cast<std::size_t>(DOPE_CARD_MAX_ROWS),
              MakeDopeCard(sample.doc.GetBallistics(), sample.settings).rows.size());
    sample.settings.dStep = 0;
    EXPECT_TRUE(MakeDopeCard(sample.doc.GetBallistics(), sample.settings).rows.empty());

    // The default ranges: every 50 from 100 to the farthest of the table's range columns.
    const DopeCardSettings metric = DefaultDopeCardSettings(sample.doc, UnitSystem::Metric);
    EXPECT_EQ(100, metric.dFirst);
    EXPECT_EQ(50, metric.dStep);
    EXPECT_EQ(914, metric.dLast); // 1000 yd
}
