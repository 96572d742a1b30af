// The spin's and the earth's record values through the list files, the version-6 document and
// --set: the twist and its direction, the bullet length, the latitude (given or not) and the
// azimuth of fire.

#include "document/CommandSettings.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "platform/Archive.h"
#include "support/RecordStorage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
constexpr double INCH = 0.0254;
constexpr double DEG = 0.017453292519943295;

// The record written into a list file and read back.
template <class List, class Record> Record ThroughListFile(const Record& r)
{
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(WriteRecord(file, r), 1);
    std::rewind(file);
    List list;
    ReadList(file, list);
    std::fclose(file);
    EXPECT_EQ(list.GetCount(), 1);
    return list.GetCount() == 1 ? list[0] : Record{};
}

} // namespace

// Every value comes back as the very double it was; a latitude of 0 stays given, a latitude
// taken out stays out, and records without the values write the lines they always wrote.
TEST(SpinRecordValues, ListFilesRoundTrip)
{
    Firearm f;
    const std::string plainFirearm = WrittenRecord(f);
    f.SetTwist(9.5 * INCH + 1e-15);
    f.SetTwistDirection(TwistDirection::Left);
    const Firearm rf = ThroughListFile<CFirearmList>(f);
    EXPECT_EQ(rf.GetTwist(), f.GetTwist());
    EXPECT_EQ(rf.GetTwistDirection(), TwistDirection::Left);

    Cartridge c;
    const std::string plainCartridge = WrittenRecord(c);
    c.SetBulletLength(1.215 * INCH);
    EXPECT_EQ(ThroughListFile<CCartridgeList>(c).GetBulletLength(), c.GetBulletLength());

    Conditions k;
    const std::string plainConditions = WrittenRecord(k);
    for (double latitude : {0.0, -33.8 * DEG, 90 * DEG})
    {
        k.SetLatitude(latitude);
        k.SetAzimuth(271.5 * DEG);
        const Conditions r = ThroughListFile<CConditionsList>(k);
        EXPECT_TRUE(r.HasLatitude()) << latitude;
        EXPECT_EQ(r.GetLatitude(), latitude);
        EXPECT_EQ(r.GetAzimuth(), k.GetAzimuth());
    }
    k.ClearLatitude();
    EXPECT_FALSE(ThroughListFile<CConditionsList>(k).HasLatitude());
    k.SetAzimuth(0);
    EXPECT_EQ(WrittenRecord(k), plainConditions);
    f.SetTwist(0);
    f.SetTwistDirection(TwistDirection::Right);
    EXPECT_EQ(WrittenRecord(f), plainFirearm);
    c.SetBulletLength(0);
    EXPECT_EQ(WrittenRecord(c), plainCartridge);
}

// The values make a version-6 document that reads back the same, and the same bytes when saved
// again; without them the document is the version-5 one, byte for byte.
TEST(SpinRecordValues, DocumentExtensionBlock)
{
    NewDoc d;
    d.doc.SetDragModel(DragModel::G1);
    const auto five = StoredBytes(d.doc);
    const Ballistics& b = d.doc.GetBallistics();
    Firearm f = b.GetFirearm();
    f.SetTwist(11 * INCH);
    f.SetTwistDirection(TwistDirection::Left);
    d.doc.SetFirearm(f, false);
    Cartridge c = b.GetCartridge();
    c.SetBulletLength(1.3 * INCH);
    d.doc.SetCartridge(c, false);
    Conditions k = b.GetConditions();
    k.SetLatitude(0); // the equator: given, with the default value
    k.SetAzimuth(90 * DEG);
    d.doc.SetConditions(k, false);
    const auto bytes = StoredBytes(d.doc);
    EXPECT_EQ(d.doc.GetFileVersion(), 6);
    // twist, its direction, the length, the azimuth and the given flag: five fields.
    ASSERT_EQ(bytes.size(), five.size() + 4 + 5 * 14);

    NewDoc l;
    Archive ar(bytes);
    ASSERT_EQ(LoadDocument(l.doc, ar), DocumentLoad::Loaded);
    const Ballistics& lb = l.doc.GetBallistics();
    EXPECT_EQ(lb.GetFirearm().GetTwist(), 11 * INCH);
    EXPECT_EQ(lb.GetFirearm().GetTwistDirection(), TwistDirection::Left);
    EXPECT_EQ(lb.GetCartridge().GetBulletLength(), 1.3 * INCH);
    EXPECT_TRUE(lb.GetConditions().HasLatitude());
    EXPECT_EQ(lb.GetConditions().GetLatitude(), 0);
    EXPECT_EQ(lb.GetConditions().GetAzimuth(), 90 * DEG);
    EXPECT_TRUE(lb.SpinOn());
    EXPECT_TRUE(lb.EarthRotationOn());
    EXPECT_EQ(StoredBytes(l.doc), bytes);

    f.SetTwist(0);
    f.SetTwistDirection(TwistDirection::Right);
    d.doc.SetFirearm(f, false);
    c.SetBulletLength(0);
    d.doc.SetCartridge(c, false);
    k.ClearLatitude();
    k.SetAzimuth(0);
    d.doc.SetConditions(k, false);
    EXPECT_EQ(StoredBytes(d.doc), five);
}

// --set takes the values in the list files' units, with a unit suffix, or by name, and refuses
// what the dialogs refuse.
TEST(SpinRecordValues, CommandLineSettings)
{
    ExpectSettings({
        {"twist=10", true},
        {"twist=254mm", true},
        {"twist-direction=left", true},
        {"bullet-length=31mm", true},
        {"latitude=45", true},
        {"azimuth=90", true},
        {"coriolis=off", true},
        {"twist=-1", false},
        {"twist-direction=up", false},
        {"latitude=91", false},
        {"azimuth=361", false},
        {"coriolis=2", false},
    });
    NewDoc d;
    std::string error;
    ASSERT_TRUE(ApplySettings(d.doc,
                              {"twist=254mm", "twist-direction=left", "bullet-length=1.215",
                               "latitude=-45", "azimuth=270"},
                              DragModel::G1, error))
        << error;
    const Ballistics& b = d.doc.GetBallistics();
    EXPECT_NEAR(b.GetFirearm().GetTwist(), 0.254, 1e-15);
    EXPECT_EQ(b.GetFirearm().GetTwistDirection(), TwistDirection::Left);
    EXPECT_NEAR(b.GetCartridge().GetBulletLength(), 1.215 * INCH, 1e-15);
    EXPECT_NEAR(b.GetConditions().GetLatitude(), -45 * DEG, 1e-15);
    EXPECT_TRUE(b.SpinOn());
    EXPECT_TRUE(b.EarthRotationOn());
    ASSERT_TRUE(ApplySetting(d.doc, "coriolis=off", error));
    EXPECT_FALSE(d.doc.GetBallistics().EarthRotationOn());
}
