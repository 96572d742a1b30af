// A program reading the text report must find every number: in the table head and rows every
// value stands apart from its neighbours, and among the constants every value stands apart
// from the next constant's name. Checked on the sample documents and on random documents, in
// both systems of units, with values wide enough to fill their fields.

#include "compute/HeadlessReport.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "document/VariableUnits.h"
#include "platform/Archive.h"
#include "platform/NumberText.h"
#include "support/EditState.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool IsNumber(std::string word)
{
    if (!word.empty() && word.back() == '%')
        word.pop_back();
    double value = 0;
    return !word.empty() && ParseNumber(word, value);
}

// The texts a line must split into, in order: the non-blank ones of texts.
std::vector<std::string> Shown(const std::vector<std::string>& texts)
{
    std::vector<std::string> shown;
    for (const std::string& t : texts)
    {
        if (!t.empty())
            shown.push_back(t);
    }
    return shown;
}

// A table line: its name, then blank-separated numbers that are exactly the shown texts.
void ExpectRowSplits(const std::string& line, const std::string& name,
                     const std::vector<std::string>& texts)
{
    ASSERT_EQ(0u, line.rfind(name, 0)) << line;
    const std::vector<std::string> words = Words(line.substr(name.size()));
    EXPECT_EQ(Shown(texts), words) << line;
    for (const std::string& w : words)
        EXPECT_TRUE(IsNumber(w)) << w << " in " << line;
}

// A constants line: name, blanks, value, blanks, next name ... Every value ends at a blank
// (or the line's end) and reads as a number.
void ExpectConstantsSplit(const std::string& line, const std::vector<std::string>& names,
                          const std::vector<std::string>& values)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        ASSERT_EQ(at, line.find(names[i], at)) << names[i] << " in " << line;
        at += names[i].size();
        ASSERT_LT(at, line.size()) << line;
        EXPECT_EQ(' ', line[at]) << names[i] << " runs into its value in " << line;
        at = line.find_first_not_of(' ', at);
        ASSERT_NE(std::string::npos, at) << line;
        const std::size_t end = std::min(line.find(' ', at), line.size());
        const std::string value = line.substr(at, end - at);
        EXPECT_EQ(values[i], value) << line;
        EXPECT_TRUE(IsNumber(value)) << value << " in " << line;
        at = line.find_first_not_of(' ', end);
        if (at == std::string::npos)
            at = line.size();
    }
    EXPECT_EQ(line.size(), at) << line;
}

// The report of doc in units (as `kivra --report` writes it) splits into numbers everywhere.
void ExpectReportSplits(CKivraDoc& doc, UnitSystem units)
{
    doc.SetShownUnits(units);
    const std::vector<std::string> lines = SplitLines(HeadlessTableReport(doc));
    const IndependentVariable& entry = doc.GetCurrentEntry();
    const int nColumns = entry.ShownColumnCount();
    std::size_t i = 0;
    while (i < lines.size() && lines[i].rfind(std::string(EntryName(entry)) + ": ", 0) != 0)
        ++i;
    ASSERT_LT(i, lines.size());

    std::vector<std::string> heads;
    for (int c = 0; c < nColumns; ++c)
    {
        char text[VARIABLE_TEXT_SIZE];
        entry.FormatColumnValue(c, text, sizeof text);
        heads.emplace_back(text);
    }
    ExpectRowSplits(lines[i], std::string(EntryName(entry)) + ":", heads);
    i += 2; // past "----"

    const std::optional<EntrySummary>& summary = entry.TableSummary();
    ASSERT_TRUE(summary.has_value());
    if (!summary->m_bFixedRangeFailed)
    {
        for (int k = 0; k < entry.DependentCount(); ++k, ++i)
        {
            std::vector<std::string> cells;
            for (int c = 0; c < nColumns; ++c)
            {
                const auto& cell = entry.Column(c).m_cells[static_cast<std::size_t>(k)];
                cells.push_back(cell ? *cell : std::string());
            }
            ASSERT_LT(i, lines.size());
            ExpectRowSplits(lines[i], DependentName(entry, k), cells);
        }
        ASSERT_LT(i + 1, lines.size());
        EXPECT_EQ("-----", lines[i]);
    }
    while (i < lines.size() && lines[i] != "Constants:")
        ++i;
    ++i;
    for (int k = 0; k < entry.ConstantCount(); k += 3, ++i)
    {
        std::vector<std::string> names;
        std::vector<std::string> values;
        for (int j = k; j < std::min(k + 3, entry.ConstantCount()); ++j)
        {
            names.emplace_back(ConstantName(entry, j));
            values.push_back(summary->m_constants[static_cast<std::size_t>(j)]);
        }
        ASSERT_LT(i, lines.size());
        ExpectConstantsSplit(lines[i], names, values);
    }
    EXPECT_EQ("----", lines[i]);
}

constexpr const char* kFixtureNames[] = {"sample_range_308_long", "sample_zero_223",
                                         "sample_v1_mv_pistol", "sample_bc_fixed300"};

// Catalogue quantities of the records, with the span of display values a random document
// takes them from (wide enough to give values that fill a field).
struct RecordSpan
{
    VariableId id;
    double dLow;
    double dHigh;
};
constexpr RecordSpan kRecordSpans[] = {
    {VAR_MV, 600, 4500},        {VAR_BC, 0.05, 1.2},         {VAR_MASS, 0, 800},
    {VAR_SIGHT_HEIGHT, 0, 6},   {VAR_SA_OFFSET, -20, 20},    {VAR_WIND, 0, 60},
    {VAR_WIND_DIR, 0, 360},     {VAR_TEMPERATURE, -40, 120}, {VAR_ALTITUDE, -1000, 15000},
    {VAR_INCLINE, -60, 60},     {VAR_ACCURACY, 0, 5},        {VAR_MV_SDEV, 0, 60},
    {VAR_DESIRED_GROUP, 0, 10}, {VAR_BAROMETER, 20, 32},
};
} // namespace

TEST(ReportNumbers, SampleDocumentsSplitIntoNumbersInBothSystems)
{
    for (const char* name : kFixtureNames)
    {
        SCOPED_TRACE(name);
        IndependentVariableList list;
        CKivraDoc doc(list);
        Archive ar = Archive::FromFile(std::string(KIVRA_TEST_DATA) + "/fixtures/" + name + ".kvd");
        ASSERT_EQ(DocumentLoad::Loaded, LoadDocument(doc, ar));
        for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
            ExpectReportSplits(doc, units);
    }
}

TEST(ReportNumbers, RandomDocumentsSplitIntoNumbersInBothSystems)
{
    std::mt19937 gen(20270104);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 100; ++n)
    {
        SCOPED_TRACE("document " + std::to_string(n));
        IndependentVariableList list;
        CKivraDoc doc(list);
        doc.OnNewDocument();
        EditState(doc,
                  [&](DocumentState& s)
                  {
                      for (const RecordSpan& span : kRecordSpans)
                      {
                          if (unit(gen) < 0.5) // refused values leave the record as it was
                              VariableTable[span.id].Set(
                                  s.ballistics, span.dLow + (span.dHigh - span.dLow) * unit(gen));
                      }
                  });
        doc.SetCurrent(static_cast<int>(gen() % static_cast<unsigned>(doc.EntryCount())));
        const IndependentVariable& entry = doc.GetCurrentEntry();
        double adOwn[TABLE_FIELDS];
        doc.CreateTableColumns();
        for (int c = 0; c < TABLE_FIELDS; ++c)
            adOwn[c] = entry.ColumnValueAt(c);
        for (int c = 0; c < TABLE_FIELDS; ++c)
        {
            // Around the entry's own columns, up to twenty times as far, some negative.
            const double v = adOwn[c] * std::exp(6 * unit(gen) - 3);
            doc.SetColumnValue(c, unit(gen) < 0.1 ? -v : v);
        }
        if (unit(gen) < 0.3)
            doc.SetFixedRange(std::floor(3000 * unit(gen)));
        for (UnitSystem units : {UnitSystem::Customary, UnitSystem::Metric})
            ExpectReportSplits(doc, units);
    }
}
