// The factory lists shipped in res/: they load through the data store without a message, every
// line of them is read, their records are factory records, and every value is one the record
// editors show without complaint and the catalogue takes back unchanged, so a factory record
// can be chosen, shown in every table column and saved as a user copy.

#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "document/Variable.h"
#include "engine/Ballistics.h"
#include "engine/ListFiles.h"
#include "platform/Folders.h"
#include "records/DataStore.h"
#include "records/RecordFields.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const std::string kRes = std::string(KIVRA_SOURCE_DIR) + "/res";

std::vector<std::string> Lines(const std::string& name)
{
    std::ifstream in(kRes + "/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// An editor field's inclusive range, in the unit the editor shows.
struct Range
{
    const char* field;
    double value;
    double lo;
    double hi;
};

void ExpectWithin(const char* record, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges)
        EXPECT_TRUE(r.value >= r.lo && r.value <= r.hi)
            << record << ": " << r.field << " " << r.value << " outside " << r.lo << " to " << r.hi;
}

// The catalogue must take every record quantity back as it reads it: a factory record whose
// value a setter refuses could not be the centre of a table over that quantity.
void ExpectCatalogueTakes(const char* record, Ballistics& b, std::initializer_list<int> ids)
{
    for (int id : ids)
    {
        Ballistics copy = b;
        const double x = VariableTable[id].Get(copy);
        const char* szError = VariableTable[id].Set(copy, x);
        EXPECT_TRUE(szError == nullptr)
            << record << ": " << VariableTable[id].m_szName << " " << x << ": " << szError;
    }
}

class FactoryLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_documents =
            fs::temp_directory_path() / ("kivra-factory-test-" + std::to_string(getpid()));
        fs::create_directories(m_documents);
        // Factory files from the current directory, as a program started in res/ finds them;
        // the installed folder is empty so nothing else can fill the lists.
        FixedFolders folders(m_documents.string(), (m_documents / "none").string(), kRes);
        CDataStore store(m_ui, folders);
        store.LoadLists();
        m_cartridges = store.m_cartridges;
        m_firearms = store.m_firearms;
        m_conditions = store.m_conditions;
    }
    void TearDown() override { fs::remove_all(m_documents); }

    fs::path m_documents;
    FakeUi m_ui;
    CCartridgeList m_cartridges;
    CFirearmList m_firearms;
    CConditionsList m_conditions;
};
} // namespace

TEST_F(FactoryLists, LoadWholeWithoutAMessageAsFactoryRecords)
{
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_GE(m_cartridges.GetCount(), 40);
    EXPECT_GE(m_firearms.GetCount(), 12);
    EXPECT_GE(m_conditions.GetCount(), 10);

    // The reader stops silently at the first malformed record: every line must have been read.
    struct File
    {
        const char* name;
        int records;
    };
    for (const File& f : {File{FACTORY_CARTRIDGES, m_cartridges.GetCount()},
                          File{FACTORY_FIREARMS, m_firearms.GetCount()},
                          File{FACTORY_CONDITIONS, m_conditions.GetCount()}})
    {
        const std::vector<std::string> lines = Lines(f.name);
        EXPECT_EQ(lines.size(), static_cast<std::size_t>(f.records) * 3) << f.name;
        std::set<std::string> names;
        for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        {
            const std::string& name = lines[i];
            const std::string& notes = lines[i + 2];
            EXPECT_FALSE(name.empty()) << f.name << " line " << i + 1;
            EXPECT_LE(name.size(), static_cast<std::size_t>(recfields::NAME_LENGTH)) << name;
            EXPECT_LE(notes.size(), static_cast<std::size_t>(recfields::NOTES_LENGTH)) << notes;
            // Stored texts are trimmed: a name with surrounding blanks would not match its file.
            for (const std::string* pText : {&name, &notes})
            {
                if (!pText->empty())
                {
                    EXPECT_TRUE(!std::isspace(static_cast<unsigned char>(pText->front())) &&
                                !std::isspace(static_cast<unsigned char>(pText->back())))
                        << f.name << ": \"" << *pText << "\"";
                }
            }
            EXPECT_TRUE(names.insert(name).second) << f.name << ": two records named " << name;
        }
    }

    for (int i = 0; i < m_cartridges.GetCount(); ++i)
        EXPECT_FALSE(m_cartridges[i].IsUser()) << m_cartridges[i].GetName();
    for (int i = 0; i < m_firearms.GetCount(); ++i)
        EXPECT_FALSE(m_firearms[i].IsUser()) << m_firearms[i].GetName();
    for (int i = 0; i < m_conditions.GetCount(); ++i)
        EXPECT_FALSE(m_conditions[i].IsUser()) << m_conditions[i].GetName();
}

TEST_F(FactoryLists, CartridgeValuesAreThoseTheEditorAndTheCatalogueAccept)
{
    for (int i = 0; i < m_cartridges.GetCount(); ++i)
    {
        const Cartridge& c = m_cartridges[i];
        const recfields::CartridgeValues v = recfields::ShowCartridge(c);
        ExpectWithin(c.GetName(), {{"calibre (in)", v.dCaliberIn, 0.1, 20},
                                   {"ballistic coefficient", v.dBC, 0.01, 10},
                                   {"mass (grains)", v.dMass, 1, 10000},
                                   {"velocity (ft/s)", v.dVelocity, 500, 10000},
                                   {"velocity SD (ft/s)", v.dVelocitySDev, 0, 200},
                                   {"5-shot group (MOA)", v.dGroup5, 0, 20}});
        Ballistics b;
        b.SetCartridge(c); // false only because a fresh object stands at range 0
        ExpectCatalogueTakes(c.GetName(), b, {VAR_MV, VAR_BC, VAR_MASS, VAR_MV_SDEV, VAR_ACCURACY});
        // A cartridge that cannot reach 100 yd at the factory conditions is of no use.
        EXPECT_TRUE(b.CalcAtRange(91.44)) << c.GetName();
    }
}

TEST_F(FactoryLists, FirearmValuesAndSightTypesAreValid)
{
    const std::set<int> kSightTypes = {0, 1, 2, 64, 65, 66, 67, 68};
    for (int i = 0; i < m_firearms.GetCount(); ++i)
    {
        const Firearm& f = m_firearms[i];
        const recfields::FirearmValues v = recfields::ShowFirearm(f);
        EXPECT_EQ(kSightTypes.count(f.GetSightType()), 1u)
            << f.GetName() << ": sight type " << f.GetSightType();
        ExpectWithin(f.GetName(), {{"sight height (in)", v.dSightHeight, 0, 50},
                                   {"indicated sight angle (MOA)", v.dSightAngle, 0, 420},
                                   {"sight angle offset (MOA)", v.dOffset, -100, 420},
                                   {"power", v.dPower, 1, 50}});
        // The editors force these powers; a factory record must already hold them.
        if (recfields::IsIronSight(f.GetSightType()))
        {
            EXPECT_EQ(f.GetPower(), 1.0) << f.GetName();
        }
        if (f.GetSightType() == 67)
        {
            EXPECT_EQ(f.GetPower(), 3.4) << f.GetName();
        }
        Ballistics b;
        b.SetFirearm(f);
        ExpectCatalogueTakes(f.GetName(), b, {VAR_SIGHT_HEIGHT, VAR_SIGHT_ANGLE, VAR_SA_OFFSET});
    }
}

// A factory firearm whose notes promise a zero with a factory load must keep the promise: a
// scope that never crosses the line of sight shows a zero range of 0 in every table.
TEST_F(FactoryLists, FirearmsZeroWhereTheirNotesSay)
{
    const std::regex kClaim(R"((\d+) yd zero with (.+)\.$)");
    for (int i = 0; i < m_firearms.GetCount(); ++i)
    {
        const Firearm& f = m_firearms[i];
        std::cmatch claim;
        if (!std::regex_search(f.GetNotes(), claim, kClaim))
            continue;
        const std::string load = claim[2].str();
        int iLoad = -1;
        int iMatches = 0;
        for (int k = 0; k < m_cartridges.GetCount(); ++k)
        {
            if (std::string(m_cartridges[k].GetName()).starts_with(load))
            {
                iLoad = k;
                ++iMatches;
            }
        }
        ASSERT_EQ(iMatches, 1) << f.GetName() << ": load \"" << load << "\"";
        Ballistics b;
        b.SetFirearm(f);
        b.SetCartridge(m_cartridges[iLoad]);
        b.CalcAtRange(91.44);
        EXPECT_NEAR(VariableTable[VAR_ZERO].Get(b), std::stod(claim[1].str()), 1.5)
            << f.GetName() << " with " << m_cartridges[iLoad].GetName();
    }
}

TEST_F(FactoryLists, ConditionsValuesAreThoseTheEditorAndTheCatalogueAccept)
{
    for (int i = 0; i < m_conditions.GetCount(); ++i)
    {
        const Conditions& c = m_conditions[i];
        const recfields::ConditionsValues v = recfields::ShowConditions(c);
        ExpectWithin(c.GetName(), {{"temperature (F)", v.dTemperature, -100, 150},
                                   {"wind angle (deg)", v.dWindAngle, -360, 360},
                                   {"wind speed (mph)", v.dWindSpeed, 0, 200},
                                   {"altitude (ft)", v.dAltitude, -10000, 200000},
                                   {"barometer (inHg)", v.dBarometer, 0, 100},
                                   {"gravity (ft/s2)", v.dGravity, 0.1, 320},
                                   {"incline (deg)", v.dIncline, -85, 85},
                                   {"wind speed error (mph)", v.dWindSpeedError, 0, 20},
                                   {"shots per group", double(v.iShotsPerGroup), 2, 100},
                                   {"desired group (MOA)", v.dDesiredGroupSize, 0, 100},
                                   {"group simulations", double(v.iGroupSimulations), 200, 10000}});
        Ballistics b;
        b.SetConditions(c);
        EXPECT_TRUE(b.CalcAtRange(91.44)) << c.GetName();
        ExpectCatalogueTakes(c.GetName(), b,
                             {VAR_GRAVITY, VAR_BAROMETER, VAR_INCLINE, VAR_WIND, VAR_WIND_ERROR,
                              VAR_WIND_DIR, VAR_TEMPERATURE, VAR_ALTITUDE, VAR_SHOTS,
                              VAR_SIMULATIONS, VAR_DESIRED_GROUP});
    }
}

// The shipped sample document shows factory records: its three records must be those of the
// lists, value for value, or the sample would tell a new user something the lists do not.
TEST_F(FactoryLists, TheSampleDocumentHoldsFactoryRecordsAsTheyAre)
{
    auto expectListed = [](const auto& list, const auto& record)
    {
        for (int i = 0; i < list.GetCount(); ++i)
        {
            if (std::string(list[i].GetName()) == record.GetName())
            {
                EXPECT_EQ(FormatValues(record), FormatValues(list[i])) << record.GetName();
                EXPECT_STREQ(record.GetNotes(), list[i].GetNotes());
                return;
            }
        }
        ADD_FAILURE() << record.GetName() << " is no factory record";
    };
    IndependentVariableList variables;
    auto doc = std::make_unique<CKivraDoc>(variables);
    ASSERT_TRUE(LoadDocumentFile(*doc, kRes + "/samples/308-hunting.kvd", m_ui));
    EXPECT_TRUE(m_ui.messages.empty());
    const Ballistics& b = doc->GetBallistics();
    expectListed(m_cartridges, b.GetCartridge());
    expectListed(m_firearms, b.GetFirearm());
    expectListed(m_conditions, b.GetConditions());
}
