// Damaged documents are refused with the message of a damaged file: data that does not end
// where the last field of its version ends, and numbers that are not finite. Stored values
// outside the editors' limits are taken as they are.

#include "document/DocumentFile.h"

#include "document/EntryComputation.h"

#include "document/IndependentVariableList.h"
#include "document/KivraDoc.h"
#include "support/AssertCapture.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class DocumentDamageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("kivra-docdamage-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        CKivraDoc doc(m_list);
        doc.OnNewDocument();
        Archive ar;
        StoreDocument(doc, ar);
        m_good = ar.Bytes();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Opens bytes as a file; the message of a refusal, or "" when the file opened.
    std::string Open(const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = (m_dir / "doc.kvd").string();
        WriteFileAtomic(path, bytes.data(), bytes.size());
        m_ui.messages.clear();
        CKivraDoc doc(m_list);
        doc.OnNewDocument();
        if (LoadDocumentFile(doc, path, m_ui))
            return m_ui.messages.empty() ? "" : "opened with " + m_ui.messages[0].text;
        return m_ui.messages.size() == 1 ? m_ui.messages[0].text : "no single message";
    }
    std::string Damaged() const
    {
        return "Unable to read " + (m_dir / "doc.kvd").string() +
               ": the file is damaged or incomplete.";
    }

    static void PutF64(std::vector<std::uint8_t>& bytes, std::size_t at, double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof v);
        for (int i = 0; i < 8; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    fs::path m_dir;
    IndependentVariableList m_list;
    FakeUi m_ui;
    std::vector<std::uint8_t> m_good;
};

// The target block's aim windage: after the header, the view mode and four words.
constexpr std::size_t AIM_WINDAGE = 24;
} // namespace

TEST_F(DocumentDamageTest, DataMustEndWhereItsVersionEnds)
{
    EXPECT_EQ(Open(m_good), "");
    auto longer = m_good;
    longer.push_back(0);
    EXPECT_EQ(Open(longer), Damaged());
    auto shorter = m_good;
    shorter.pop_back();
    EXPECT_EQ(Open(shorter), Damaged());

    // One header bit off: version 4 read as version 0 (and 1, 2, 3) lays the fields out
    // differently and does not end with the data.
    for (std::uint8_t header : {0, 2, 4, 6})
    {
        auto flipped = m_good;
        flipped[0] = header;
        EXPECT_EQ(Open(flipped), Damaged()) << int(header);
    }
}

TEST_F(DocumentDamageTest, NumbersMustBeFiniteButMayLieOutsideTheLimits)
{
    for (double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()})
    {
        auto bytes = m_good;
        PutF64(bytes, AIM_WINDAGE, v);
        EXPECT_EQ(Open(bytes), Damaged()) << v;
        // The last double of the file: the cartridge's accuracy, before its user flag and
        // notes.
        bytes = m_good;
        PutF64(bytes, bytes.size() - 81 - 4 - 8, v);
        EXPECT_EQ(Open(bytes), Damaged()) << v;
    }
    auto bytes = m_good;
    PutF64(bytes, AIM_WINDAGE, 1e300);
    EXPECT_EQ(Open(bytes), "");
}

// A temperature below absolute zero is no temperature: the file is damaged, and nothing of it
// reaches a computation (which would report failed checks).
TEST_F(DocumentDamageTest, ATemperatureBelowAbsoluteZeroIsDamage)
{
    // The conditions' temperature of a new document, 59 F, the only such number of its bytes.
    std::uint8_t kelvin[8];
    const double standard = Temperature(59, TemperatureUnit::Fahrenheit).kelvin();
    std::memcpy(kelvin, &standard, sizeof kelvin);
    const auto at = std::search(m_good.begin(), m_good.end(), kelvin, kelvin + 8);
    ASSERT_NE(at, m_good.end());
    ASSERT_EQ(std::search(at + 1, m_good.end(), kelvin, kelvin + 8), m_good.end());
    const std::size_t offset = static_cast<std::size_t>(at - m_good.begin());
    AssertCapture checks;
    for (double v : {-1e-9, -20.0, -1e300})
    {
        auto bytes = m_good;
        PutF64(bytes, offset, v);
        EXPECT_EQ(Open(bytes), Damaged()) << v;
    }
    // Absolute zero itself, however cold, is a temperature.
    auto bytes = m_good;
    PutF64(bytes, offset, 0.0);
    EXPECT_EQ(Open(bytes), "");
    EXPECT_TRUE(checks.reports.empty()) << checks.reports.front().expression;
}

TEST_F(DocumentDamageTest, AFileThatIsNoDocumentIsRefusedByName)
{
    const std::string text = "This is a text file and no document at all.\n";
    EXPECT_EQ(Open(std::vector<std::uint8_t>(text.begin(), text.end())),
              "Unable to read " + (m_dir / "doc.kvd").string() +
                  ": the file is not a Kivra document.");
    // A later version of the program's documents keeps its own message.
    auto newer = m_good;
    newer[0] = 14; // version 7
    EXPECT_EQ(Open(newer), "Unable to read this version of file.");
}

// A version-5 (G1) document whose gravity is 0 and whose BC is 1e6, neither of which the
// editors take: it opens, and its table and graphs are computed in bounded time (the flight
// never comes down, and the searches once walked out to 8e8 m). A hang becomes a failure
// after a minute instead of the test run's time-out.
TEST_F(DocumentDamageTest, AnEndlessFlightIsComputedInBoundedTime)
{
    CKivraDoc made(m_list);
    made.OnNewDocument();
    made.SetDragModel(DragModel::G1);
    Cartridge c = made.GetBallistics().GetCartridge();
    c.SetBC(1e6);
    made.SetCartridge(c, false);
    Conditions k = made.GetBallistics().GetConditions();
    k.SetGravity(0);
    made.SetConditions(k, false);
    Archive stored;
    StoreDocument(made, stored);
    EXPECT_EQ(stored.Bytes()[0], 10) << "version 5";

    CKivraDoc doc(m_list);
    doc.OnNewDocument();
    Archive ar(stored.Bytes());
    ASSERT_EQ(LoadDocument(doc, ar), DocumentLoad::Loaded);
    ASSERT_EQ(doc.GetDragModel(), DragModel::G1);
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker(
        [&]
        {
            for (int entry : {0, 1, 2, 9, 10})
            {
                doc.SetCurrent(entry);
                PrepareTable(doc);
                PrepareGraph(doc);
            }
            done.set_value();
        });
    const bool bEnded = finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    ASSERT_TRUE(bEnded);
    worker.join();
    doc.SetCurrent(0);
    EXPECT_TRUE(doc.GetCurrentEntry().TableSummary().has_value());
}
