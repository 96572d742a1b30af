// The scope's clicks and reticle and the moving target are kept: in the document's extension
// block (version 6, bit for bit back, the rows following on load), as trailing fields of the
// list files, and they are set by --set keys; a document without them is written as before.

#include "document/CommandSettings.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "platform/Archive.h"
#include "support/RecordStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// One minute of angle in radians, about 0.000290888, so a quarter-minute click is about 0.0000727.
constexpr double MOA = 3.14159265358979323846 / 180 / 60;

// Each call stores into a fresh archive, so two results can be compared as whole byte vectors.
std::vector<std::uint8_t> Stored(CKivraDoc& doc)
{
    Archive ar;
    StoreDocument(doc, ar);
    return ar.Bytes();
}

// Sets a different value in each field pair, so a store that swapped elevation with windage, or
// the click unit with the reticle unit, would fail the checks. The firearm comes in by value and
// the caller's own stays unchanged.
Firearm WithClicks(Firearm f)
{
    f.SetElevationClick(0.25 * MOA);
    f.SetWindageClick(0.1 * 0.001);
    f.SetClickUnit(SightUnit::Mil);
    f.SetReticleUnit(SightUnit::Moa);
    return f;
}

bool HasRow(const IndependentVariable& entry, int id)
{
    return std::find(entry.Dependents().begin(), entry.Dependents().end(), id) !=
           entry.Dependents().end();
}
} // namespace

TEST(ClicksStorage, TheDocumentKeepsThemBitForBit)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    // The baseline has to be taken before any setter runs; the last check of this test compares
    // against it.
    const std::vector<std::uint8_t> plain = Stored(doc);
    doc.SetFirearm(WithClicks(doc.GetBallistics().GetFirearm()), false);
    Conditions c = doc.GetBallistics().GetConditions();
    c.SetTargetSpeed(2.2352);
    // This is 3/2 pi, 270 degrees in radians, and differs from the pi/2 that the end of the test
    // puts back as the default.
    c.SetTargetDirection(4.71238898038469);
    doc.SetConditions(c, false);
    const std::vector<std::uint8_t> bytes = Stored(doc);
    EXPECT_EQ(6, doc.GetFileVersion());
    EXPECT_GT(bytes.size(), plain.size());

    IndependentVariableList list2;
    CKivraDoc loaded(list2);
    Archive ar(bytes);
    ASSERT_EQ(DocumentLoad::Loaded, LoadDocument(loaded, ar));
    const Firearm& f = loaded.GetBallistics().GetFirearm();
    // Exact equality is meant here: the same expression gives the same double, so any rounding on
    // the way through the archive shows.
    EXPECT_EQ(0.25 * MOA, f.GetElevationClick());
    EXPECT_EQ(0.1 * 0.001, f.GetWindageClick());
    EXPECT_EQ(SightUnit::Mil, f.GetClickUnit());
    EXPECT_EQ(SightUnit::Moa, f.GetReticleUnit());
    EXPECT_EQ(2.2352, loaded.GetBallistics().GetConditions().GetTargetSpeed());
    EXPECT_EQ(4.71238898038469, loaded.GetBallistics().GetConditions().GetTargetDirection());
    EXPECT_TRUE(HasRow(loaded.GetCurrentEntry(), VAR_ELEVATION_CLICKS));
    EXPECT_TRUE(HasRow(loaded.GetCurrentEntry(), VAR_LEAD_MOA));
    // Storing the loaded document again also covers whatever the getters above don't read.
    EXPECT_EQ(bytes, Stored(loaded));

    // Back at their defaults: written as before they existed.
    Firearm none = doc.GetBallistics().GetFirearm();
    // The firearm is copied from the document, so just these four fields change and the rest still
    // matches the baseline.
    none.SetElevationClick(0);
    none.SetWindageClick(0);
    none.SetClickUnit(SightUnit::None);
    none.SetReticleUnit(SightUnit::None);
    doc.SetFirearm(none, false);
    c.SetTargetSpeed(0);
    c.SetTargetDirection(3.14159265358979323846 / 2);
    doc.SetConditions(c, false);
    EXPECT_EQ(plain, Stored(doc));
}

TEST(ClicksStorage, TheListFileKeepsThemAsTrailingFields)
{
    CFirearmList list;
    Firearm f = WithClicks(Firearm());
    f.SetName("Scoped");
    list.Add(f);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(0, WriteList(file, list, true));
    // The stream stands at its end after writing; without the rewind nothing would be read back.
    std::rewind(file);
    CFirearmList back;
    ReadList(file, back, nullptr);
    std::fclose(file);
    // Stops the test here if the count is wrong, because indexing the first record below needs
    // one.
    ASSERT_EQ(1, back.GetCount());
    EXPECT_EQ(0.25 * MOA, back[0].GetElevationClick());
    EXPECT_EQ(0.1 * 0.001, back[0].GetWindageClick());
    EXPECT_EQ(SightUnit::Mil, back[0].GetClickUnit());
    EXPECT_EQ(SightUnit::Moa, back[0].GetReticleUnit());
}

TEST(ClicksStorage, SetKeysTakeThemAndRefuseWhatIsNone)
{
    // Each pair is a setting and whether it is taken. Target speed accepts km/h but not m/s, and
    // negative clicks and speeds are refused.
    ExpectSettings({
        {"elevation-click=0.25", true},
        {"windage-click=0.5", true},
        {"click-unit=mil", true},
        {"reticle-unit=moa", true},
        {"target-speed=5", true},
        {"target-speed=8km/h", true},
        {"target-speed=5m/s", false},
        {"target-direction=270", true},
        {"click-unit=inch", false},
        {"reticle-unit=per100", false},
        {"elevation-click=-1", false},
        {"target-speed=-3", false},
    });
    IndependentVariableList list;
    CKivraDoc doc(list);
    doc.OnNewDocument();
    std::string error;
    ASSERT_TRUE(ApplySetting(doc, "elevation-click=0.25", error)) << error;
    // The key takes minutes and the firearm holds radians: 0.25 becomes 0.25 * MOA. The comparison
    // allows a few last-place units for the conversion.
    EXPECT_DOUBLE_EQ(0.25 * MOA, doc.GetBallistics().GetFirearm().GetElevationClick());
    EXPECT_TRUE(HasRow(doc.GetCurrentEntry(), VAR_ELEVATION_CLICKS));
}
