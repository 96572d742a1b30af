// The table and the graph's points as comma- and tab-separated records: RFC 4180 quoting, and
// a file written and parsed back gives the values the table shows, in both systems of units.

#include "views/TableExport.h"
#include "compute/HeadlessCsv.h"
#include "compute/HeadlessReport.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/Archive.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Records = std::vector<std::vector<std::string>>;

// An RFC 4180 reader written from the rules: fields separated by commas, records by CRLF,
// a quoted field may hold commas, line breaks and doubled quotes.
Records ParseCsv(const std::string& text)
{
    // A state machine over single characters: `field` and `record` collect what is open, and a
    // record reaches `records` only at its CRLF.
    Records records;
    std::vector<std::string> record;
    std::string field;
    bool bQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (bQuoted)
        {
            // The doubled quote has to be tested before the single one. In "say ""hi""" the first
            // quote of each pair sees the second as its neighbour, so one quote is kept and `++i`
            // passes over the other; a quote with no such neighbour closes the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                bQuoted = false;
            else
                field += c;
        }
        else if (c == '"' && field.empty())
            bQuoted = true;
        else if (c == ',')
            record.push_back(std::exchange(field, {}));
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            // Steps over the LF of the pair. Outside quotes a CR or LF on its own is no record end
            // and stays in the field as text.
            ++i;
            record.push_back(std::exchange(field, {}));
            records.push_back(std::exchange(record, {}));
        }
        else
            field += c;
    }
    // These two checks keep a truncated text from passing unnoticed: whatever follows the last
    // CRLF is never pushed to `records`, so it would otherwise be dropped without a trace.
    EXPECT_FALSE(bQuoted) << "an open quote at the end";
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record has no line end";
    return records;
}

// Splits at every tab and LF and knows no quoting, so a quote mark stays part of its field. A CR
// before the LF would stay at the end of the last field and show up as a difference when records
// are compared.
Records ParseTsv(const std::string& text)
{
    Records records;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        std::vector<std::string> record;
        std::size_t at = 0;
        // Adjacent tabs give an empty field: "a\t\tb" yields "a" from 0 to 1, "" from 2 to 2, and
        // the rest "b" is added after the loop. A line with n tabs thus has n + 1 fields.
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            record.push_back(line.substr(at, tab - at));
        record.push_back(line.substr(at));
        records.push_back(record);
    }
    return records;
}

// What the table shows: the head's names, then per column its value and its cells.
Records ShownTable(const CKivraDoc& doc)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    Records shown(1);
    shown[0].emplace_back(EntryName(entry));
    for (int k = 0; k < entry.DependentCount(); ++k)
        shown[0].emplace_back(DependentName(entry, k));
    // With a fixed range set and its calculation failed, no cell counts as reached, so every
    // column keeps its value but has its cells blanked.
    const bool bUnreachable = entry.GetFixedRange() >= 0 && entry.TableSummary() &&
                              entry.TableSummary()->m_bFixedRangeFailed;
    for (int c = 0; c < entry.ShownColumnCount(); ++c)
    {
        char text[VARIABLE_TEXT_SIZE];
        entry.FormatColumnValue(c, text, sizeof text);
        std::vector<std::string> row{text};
        // An absent cell becomes an empty string instead of being skipped, so later cells keep
        // their place under the names in the head.
        for (const auto& cell : entry.Column(c).m_cells)
            row.push_back(cell && !bUnreachable ? *cell : std::string());
        shown.push_back(row);
    }
    return shown;
}

const std::string kFixtures = std::string(KIVRA_TEST_DATA) + "/fixtures/";
constexpr const char* kFixtureNames[] = {"sample_range_308_long", "sample_zero_223",
                                         "sample_v1_mv_pistol", "sample_bc_fixed300"};
} // namespace

TEST(TableExport, FieldsAreQuotedOnlyWhereTheyMustBe)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Range (yds)", "Range (yds)"},
        {"", ""},
        {"0.00%", "0.00%"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nfeed", "\"line\nfeed\""},
    };
    for (const auto& [szText, szField] : cases)
    {
        EXPECT_EQ(szField, CsvField(szText));
        // The CRLF is added because `ParseCsv` closes a record only there. The empty text must
        // come back as one record with one empty field, not as no record.
        EXPECT_EQ((Records{{szText}}), ParseCsv(CsvField(szText) + "\r\n")) << szText;
    }
}

TEST(TableExport, AFileWrittenAndReadBackGivesTheShownTableInBothSystems)
{
    // The process number in the name keeps test processes running at the same time from
    // overwriting each other's file.
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("kivra_table_export_" + std::to_string(::getpid()) + ".csv");
    for (const char* name : kFixtureNames)
    {
        for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
        {
            SCOPED_TRACE(std::string(name) + (units == UnitSystem::Metric ? " metric" : ""));
            const std::string path = kFixtures + name + ".kvd";
            std::ostringstream err;
            ASSERT_EQ(0, RunCsvCommand(path.c_str(), out.string(), err, ViewMode::Table,
                                       std::nullopt, units))
                << err.str();
            const std::vector<std::uint8_t> bytes = ReadFileBytes(out.string());
            const Records read = ParseCsv(std::string(bytes.begin(), bytes.end()));

            // The expected table comes from a second document opened apart from the command's run,
            // with the units set before the report is made.
            IndependentVariableList list;
            CKivraDoc doc(list);
            ASSERT_TRUE(OpenReportDocument(path.c_str(), doc, err));
            doc.SetShownUnits(units);
            HeadlessTableReport(doc);
            EXPECT_EQ(ShownTable(doc), read);
            EXPECT_EQ(ParseTsv(TableRecords(doc, RecordSeparator::Tab)), read);
        }
    }
    std::filesystem::remove(out);
    // The refused column of 0 yd has its value and no cells.
    IndependentVariableList list;
    CKivraDoc doc(list);
    std::ostringstream err;
    ASSERT_TRUE(OpenReportDocument((kFixtures + "sample_zero_223.kvd").c_str(), doc, err));
    const Records read = ParseCsv(HeadlessRecords(doc, false));
    // The head and ten columns, so index 8 is the eighth column and index 10 the last.
    ASSERT_EQ(11u, read.size());
    EXPECT_EQ("0.0", read[8][0]);
    // The refused column must still have its full width, with an empty string for each cell.
    EXPECT_EQ(std::vector<std::string>(read[8].size() - 1),
              std::vector<std::string>(read[8].begin() + 1, read[8].end()));
    EXPECT_EQ("30000.0", read[10][0]);
}

TEST(TableExport, GraphPointsAreShownInTheEntrysUnitsWhateverTheLocale)
{
    CommaLocale comma; // the records stay in the "C" notation
    for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
    {
        IndependentVariableList list;
        CKivraDoc doc(list);
        doc.OnNewDocument();
        doc.SetShownUnits(units);
        const Records read = ParseCsv(HeadlessRecords(doc, true));
        const IndependentVariable& entry = doc.GetCurrentEntry();
        // One record for the head precedes the points, so point i is found at index i + 1. The
        // assertion also keeps the indexing below within bounds.
        ASSERT_EQ(static_cast<std::size_t>(entry.GetGraphPoints()) + 1, read.size());
        EXPECT_EQ(EntryName(entry), read[0][0]);
        for (int i = 0; i < entry.GetGraphPoints(); ++i)
        {
            const std::vector<std::string>& row = read[static_cast<std::size_t>(i) + 1];
            ASSERT_EQ(static_cast<std::size_t>(entry.DependentCount()) + 1, row.size());
            EXPECT_EQ(FormatShown(entry, entry.GetGraphX(i), units), row[0]);
            for (int k = 0; k < entry.DependentCount(); ++k)
            {
                const double v = entry.Point(i).m_values[static_cast<std::size_t>(k)];
                EXPECT_EQ(FormatShown(static_cast<VariableId>(entry.DependentId(k)), v, units),
                          row[static_cast<std::size_t>(k) + 1]);
                // The comparison above cannot catch a decimal comma by itself: if `FormatShown`
                // followed the locale, the expected text would hold the comma too, and a quoted
                // field would parse back equal to it.
                EXPECT_EQ(std::string::npos, row[static_cast<std::size_t>(k) + 1].find(','));
            }
        }
    }
}

TEST(TableExport, AnUnwritableFileIsReportedAndNoDocumentIsRead)
{
    std::ostringstream err;
    EXPECT_EQ(1, RunCsvCommand(nullptr, "/nonexistent-folder/out.csv", err));
    EXPECT_NE(std::string::npos, err.str().find("cannot write /nonexistent-folder/out.csv"));
    // A fresh stream, so the message of the first failure cannot satisfy the check on the second.
    std::ostringstream err2;
    EXPECT_EQ(1, RunCsvCommand((kFixtures + "README.md").c_str(), "/tmp/never.csv", err2));
    EXPECT_NE(std::string::npos, err2.str().find("cannot read the document"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/never.csv"));
}
