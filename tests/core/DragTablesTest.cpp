/*
 * Checks the drag tables against text copies read from the test data, and checks the stored number
 * and keyword of each drag model. The first test walks kTables, loads each file with ReadTable and
 * compares it with the DragFunction of the same model, at the points, between them and outside
 * them. The second needs no files: it takes each entry of kDragModels to its number or keyword and
 * back, then tries input that must be refused.
 */
#include "engine/DragTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// The published tables as text files (mach,cd with a header line), read apart from the code.
std::vector<DragPoint> ReadTable(const std::string& name)
{
    // A file that cannot be opened raises no error here: the result is an empty vector, which the
    // point count in the test then catches.
    std::ifstream in(std::string(KIVRA_TEST_DATA) + "/drag/" + name);
    std::vector<DragPoint> points;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line))
    {
        DragPoint p{};
        if (std::sscanf(line.c_str(), "%lf,%lf", &p.dMach, &p.dCd) == 2)
            points.push_back(p);
    }
    return points;
}

struct Table
{
    DragModel model;
    const char* file;
    const char* name;
    int points;
};

const Table kTables[] = {
    {DragModel::G1, "drag-g1.csv", "G1 table", 79},
    {DragModel::G7, "drag-g7.csv", "G7 table", 84},
    {DragModel::G2, "drag-g2.csv", "G2 table", 85},
    {DragModel::G5, "drag-g5.csv", "G5 table", 76},
    {DragModel::G6, "drag-g6.csv", "G6 table", 79},
    {DragModel::G8, "drag-g8.csv", "G8 table", 78},
    {DragModel::GI, "drag-gi.csv", "GI table", 81},
    {DragModel::GS, "drag-gs.csv", "GS table", 81},
    {DragModel::RA4, "drag-ra4.csv", "RA4 table", 87},
};
} // namespace

// Every table gives its published points, the straight line between neighbours, and its end
// values outside.
TEST(DragTables, EachTableReproducesItsDataPoints)
{
    for (const Table& t : kTables)
    {
        SCOPED_TRACE(t.name);
        const std::vector<DragPoint> data = ReadTable(t.file);
        // Must stop the test on a mismatch, since data.front() and data.back() below need a table
        // that is not empty.
        ASSERT_EQ(static_cast<int>(data.size()), t.points);
        const DragFunction* f = GetDragFunction(t.model);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->GetCount(), t.points);
        EXPECT_STREQ(DragModelName(t.model), t.name);
        int seg = -1;
        for (std::size_t i = 0; i < data.size(); ++i)
        {
            EXPECT_NEAR(f->At(data[i].dMach, seg), data[i].dCd, 1e-12) << data[i].dMach;
            if (i + 1 < data.size())
            {
                // With neighbours (1.0, 0.40) and (1.1, 0.50), the lookup at 1.05 must give 0.45;
                // a curve fitted through the points would miss it.
                const double mid = (data[i].dMach + data[i + 1].dMach) / 2;
                EXPECT_NEAR(f->At(mid, seg), (data[i].dCd + data[i + 1].dCd) / 2, 1e-12) << mid;
            }
        }
        EXPECT_DOUBLE_EQ(f->At(data.back().dMach + 1, seg), data.back().dCd);
        EXPECT_DOUBLE_EQ(f->At(-0.5, seg), data.front().dCd);
    }
}

TEST(DragTables, StoredNumbersNameEveryModelAndNothingElse)
{
    int count = 0;
    for (DragModel m : kDragModels)
    {
        DragModel read = DragModel::G1;
        ASSERT_TRUE(DragModelFromNumber(static_cast<std::uint32_t>(m), read));
        EXPECT_EQ(read, m);
        // Compares two truth values, so it fails both when a table is missing and when Zone or
        // Curve has one.
        EXPECT_EQ(GetDragFunction(m) == nullptr, m == DragModel::Zone || m == DragModel::Curve);
        ++count;
    }
    EXPECT_EQ(count, 11);
    DragModel read = DragModel::G1;
    const char* words[] = {"zone", "g1", "g7", "g2", "g5", "g6", "g8", "gi", "gs", "ra4", "curve"};
    // Pairs by position: a model moved within kDragModels needs its word moved too.
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_STREQ(DragModelKeyword(kDragModels[i]), words[i]);
        ASSERT_TRUE(DragModelFromKeyword(words[i], read));
        EXPECT_EQ(read, kDragModels[i]);
    }
    for (const char* bad : {"G7", "g9", "", "zone "})
        EXPECT_FALSE(DragModelFromKeyword(bad, read)) << bad;
    // The keyword loop left another model in read; the reset lets the last check show that a
    // refused number leaves the output untouched.
    read = DragModel::G1;
    EXPECT_FALSE(DragModelFromNumber(11, read));
    EXPECT_EQ(read, DragModel::G1);
}
