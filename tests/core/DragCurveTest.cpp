// Drag curves: the import of text files, good and damaged, and the user's list of curves.

#include "engine/DragCurveImport.h"
#include "engine/ListFiles.h"
#include "platform/Folders.h"
#include "records/DataStore.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// n points of a curve rising from Mach 0.5 in steps of 0.1, Cd 0.2 + Mach / 10.
std::string Rows(int n, const char* separator = ",", const char* end = "\n")
{
    std::string text;
    for (int i = 0; i < n; ++i)
    {
        // Mach and Cd both rise with i and stay above zero, so rows from here are refused for
        // their number or the chosen columns and not for their values. Row 500 (i = 499) has Mach
        // 50.4 and Cd 5.24.
        const double mach = 0.5 + 0.1 * i;
        // std::to_string writes six decimals, far finer than the step of 0.1, so neighbouring Mach
        // numbers stay distinct and rising in the text.
        text += std::to_string(mach) + separator + std::to_string(0.2 + mach / 10) + end;
    }
    return text;
}
} // namespace

TEST(DragCurveImport, GoodAndDamagedFiles)
{
    struct Case
    {
        const char* what;
        std::string text;
        // Column numbers count from 1, the Mach column first: {3, 2} reads Mach from the third
        // field and Cd from the second. An empty {} leaves the defaults, which read Mach from
        // column 1 and Cd from column 2.
        DragCurveColumns columns;
        int points;          // read, or -1 when refused
        const char* message; // the refusal
    };
    const Case cases[] = {
        {"comma with header", "mach,cd\n" + Rows(3), {}, 3, ""},
        {"semicolon", Rows(4, ";"), {}, 4, ""},
        {"tab", Rows(4, "\t"), {}, 4, ""},
        {"blanks", Rows(4, "   "), {}, 4, ""},
        {"comma and blank", Rows(4, ", "), {}, 4, ""},
        {"CRLF", "Mach;Cd\r\n" + Rows(5, ";", "\r\n"), {}, 5, ""},
        {"BOM", "\xEF\xBB\xBFmach,cd\n" + Rows(2), {}, 2, ""},
        {"blank lines", "\n\nmach cd\n\n0.5 0.3\n\n0.9 0.4\n\n", {}, 2, ""},
        {"columns chosen", "v,cd,mach\n1,0.30,0.5\n2,0.31,0.8\n3,0.32,1.1\n", {3, 2}, 3, ""},
        {"Mach 0 first", "0,0.25\n0.5,0.2\n", {}, 2, ""},
        {"500 points", Rows(500), {}, 500, ""},
        {"unsorted Mach",
         "mach,cd\n0.5,0.2\n0.9,0.3\n0.8,0.3\n",
         {},
         -1,
         "line 4: the Mach number 0.8 does not rise above 0.9 before it"},
        {"repeated Mach",
         "0.5,0.2\n0.5,0.3\n",
         {},
         -1,
         "line 2: the Mach number 0.5 does not rise above 0.5 before it"},
        {"negative Cd",
         "0.5,0.2\n0.9,-0.3\n",
         {},
         -1,
         "line 2: the drag coefficient -0.3 is not a positive number"},
        {"negative Mach",
         "-0.5,0.2\n0.9,0.3\n",
         {},
         -1,
         "line 1: the Mach number -0.5 is not a number of 0 or more"},
        {"zero Cd",
         "0.5,0\n0.9,0.3\n",
         {},
         -1,
         "line 1: the drag coefficient 0 is not a positive number"},
        {"one point",
         "mach,cd\n0.5,0.2\n",
         {},
         -1,
         "there is only one point; a drag curve has 2 to 500"},
        {"501 points", Rows(501), {}, -1, "line 501: a drag curve has at most 500 points"},
        {"text in a number",
         "mach,cd\n0.5,0.2\n0.7,O.3\n",
         {},
         -1,
         "line 3: the drag coefficient \"O.3\" is not a number"},
        {"text in Mach",
         "0.5,0.2\nabc,0.3\n",
         {},
         -1,
         "line 2: the Mach number \"abc\" is not a number"},
        {"second header",
         "mach,cd\nmach,cd\n0.5,0.2\n",
         {},
         -1,
         "line 2: the Mach number \"mach\" is not a number"},
        {"infinite value",
         "0.5,0.2\n0.7,inf\n",
         {},
         -1,
         "line 2: the drag coefficient \"inf\" is not a number"},
        {"empty field", "0.5,,0.2\n", {}, -1, "line 1: the drag coefficient \"\" is not a number"},
        {"missing column", "0.5,0.2\n0.7\n", {}, -1, "line 2: there is no column 2"},
        {"empty file", "", {}, -1, "there are no points; a drag curve has 2 to 500"},
        {"header only", "mach,cd\r\n", {}, -1, "there are no points; a drag curve has 2 to 500"},
        {"same column twice",
         Rows(3),
         {2, 2},
         -1,
         "the Mach number and the drag coefficient need two different columns"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The preset point shows what the parser does with its output: a refusal must leave it as
        // it was, and a success must replace it, since an appended result would give one point
        // more than the case expects.
        std::vector<DragPoint> points = {{9, 9}};
        std::string error;
        const bool ok = ParseDragCurveText(c.text, c.columns, points, error);
        if (c.points < 0)
        {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, c.message);
            // Nothing half-imported.
            ASSERT_EQ(points.size(), 1u);
            EXPECT_EQ(points[0].dMach, 9);
            continue;
        }
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(static_cast<int>(points.size()), c.points);
    }
}

TEST(DragCurveImport, ValuesAreReadExactlyFromTheChosenColumns)
{
    std::vector<DragPoint> points;
    std::string error;
    // Three columns with different values in each show a mix-up of columns at once. The
    // comparisons below are exact, so the text must be converted to the same double as the
    // compiler's literal, not just to a close one.
    ASSERT_TRUE(ParseDragCurveText("ignored;mach;cd\n7;0.85;0.2946\n8;1.05;0.40431\n", {2, 3},
                                   points, error));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].dMach, 0.85);
    EXPECT_EQ(points[0].dCd, 0.2946);
    EXPECT_EQ(points[1].dMach, 1.05);
    EXPECT_EQ(points[1].dCd, 0.40431);
}

TEST(DragCurveImport, AFileThatCannotBeReadIsRefused)
{
    std::vector<DragPoint> points;
    std::string error;
    EXPECT_FALSE(ReadDragCurveFile("/nonexistent/curve.csv", {}, points, error));
    EXPECT_FALSE(error.empty());
    // A directory exists and on POSIX systems may even open for reading, with the failure coming
    // at the first read, so this is a different failure from the missing path above.
    EXPECT_FALSE(ReadDragCurveFile("/", {}, points, error));
    EXPECT_TRUE(points.empty());
}

namespace
{
CDragCurveList ReadCurves(const std::string& text, ListProblems& problems)
{
    // tmpfile opens in binary update mode, so line ends pass unchanged, and the file vanishes when
    // closed. The rewind is needed between writing and reading the same stream, both to return to
    // the start and because C requires a repositioning there.
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    CDragCurveList list;
    ReadList(file, list, &problems);
    std::fclose(file);
    return list;
}

std::string WriteCurves(const CDragCurveList& list)
{
    std::FILE* file = std::tmpfile();
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a string.
    EXPECT_EQ(WriteList(file, list, true), 0);
    // The position after writing is the length of the file, so it must be taken before the rewind.
    std::string text(static_cast<std::size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

DragCurve Curve(const char* name, DragCurveForm form, std::vector<DragPoint> points)
{
    DragCurve c;
    c.SetName(name);
    c.SetNotes("radar, 2026");
    c.SetForm(form);
    c.SetPoints(std::move(points));
    if (form == DragCurveForm::OwnDrag)
    {
        // The curve holds SI units while the list file holds inches and grains: 0.308 in is
        // 0.0078232 m, and 175 gr is 175 / 7000 lb, about 0.01134 kg. The round trip below expects
        // them written as 0.308 and 175.0 again.
        c.SetDiameter(0.308 * 0.0254);
        c.SetMass(175 / 7000.0 / 2.204623);
    }
    return c;
}
} // namespace

TEST(DragCurveList, RoundTripsEveryValueAndSortsByName)
{
    CDragCurveList list;
    list.Add(Curve("Own 175", DragCurveForm::OwnDrag, {{0.1, 0.31}, {0.9, 0.3335}, {2.5, 0.2876}}));
    // These values need up to 17 significant digits to survive as text: 1.0000000000000002 is the
    // next double after 1, and 0.1 / 3 has no short decimal form. The name matters too, since by
    // plain character codes "Own 175" would sort before "fn".
    list.Add(Curve("fn", DragCurveForm::Function, {{0, 0.1 / 3}, {1.0000000000000002, 0.4}}));
    const std::string text = WriteCurves(list);
    // The inner find gives the first line end and the outer one the second, so this compares the
    // name and values lines. The values are form, diameter, mass, point count, then Mach and Cd
    // pairs. "Own 175" comes first because writing keeps the order of adding.
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)),
              "Own 175\n1 0.308 175.0 3 0.1 0.31 0.9 0.3335 2.5 0.2876");
    ListProblems problems;
    CDragCurveList back = ReadCurves(text, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_STREQ(back[0].GetName(), "fn"); // sorted by name, case folded
    // The indices cross because reading sorted the curves, while the list written from keeps the
    // order in which they were added.
    EXPECT_TRUE(back[0] == list[1]);
    EXPECT_TRUE(back[1] == list[0]);
    EXPECT_EQ(FindDragCurve(back, "OWN 175"), 1);
    EXPECT_EQ(FindDragCurve(back, "none"), -1);
    // The expected text comes from the original curves added in sorted order, so equal bytes show
    // that a second save changes no digit through the unit conversions.
    EXPECT_EQ(WriteCurves(back), WriteCurves(
                                     [&]
                                     {
                                         CDragCurveList l;
                                         l.Add(list[1]);
                                         l.Add(list[0]);
                                         return l;
                                     }()));
}

TEST(DragCurveList, DamagedRecordsAreToldAndTheOthersRead)
{
    const std::string good = "Good\n0 0 0 2 0.5 0.2 1.0 0.4\nnotes\n";
    struct Case
    {
        const char* what;
        std::string values;
        const char* message;
    };
    const Case cases[] = {
        {"count too large", "0 0 0 3 0.5 0.2 1.0 0.4",
         "line 5: the values line holds 4 numbers after the count 3 instead of two per point"},
        {"unsorted", "0 0 0 2 1.0 0.2 0.5 0.4",
         "line 5: point 2: the Mach number 0.5 does not rise above 1 before it"},
        {"one point", "0 0 0 1 1.0 0.2",
         "line 5: there is only one point; a drag curve has 2 to 500"},
        {"bad form", "2 0 0 2 0.5 0.2 1.0 0.4", "line 5: the form 2 is neither 0 nor 1"},
        {"own drag without mass", "1 0.308 0 2 0.5 0.2 1.0 0.4",
         "line 5: the reference mass is not a positive number"},
        {"text", "0 0 0 2 0.5 x 1.0 0.4", "line 5: \"x\" is not a number"},
        {"negative count", "0 0 0 -1",
         "line 5: the values line holds 0 numbers after the count -1 "
         "instead of two per point"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ListProblems problems;
        // The damaged record stands between two good ones, so the reader must also step over its
        // notes line to find "Last" where it begins. The empty last line is the notes of "Last".
        const CDragCurveList list = ReadCurves(good + "Bad\n" + c.values + "\nbad notes\n" +
                                                   "Last\n0 0 0 2 0.5 0.2 2 0.3\n\n",
                                               problems);
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_STREQ(list[0].GetName(), "Good");
        EXPECT_STREQ(list[1].GetName(), "Last");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], c.message);
    }
}

// user.drg beside the other user lists: a damaged file is told, read as far as it can be, and
// kept as it was at the first save.
TEST(DragCurveList, TheDataStoreKeepsADamagedUserFileBesideIt)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    // Removing the folder first clears what an earlier run left behind, as a failed ASSERT returns
    // before the clean-up at the end.
    const fs::path root = fs::temp_directory_path() / ("kivra-curves-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "docs" / "Halvex");
    const fs::path user = root / "docs" / "Halvex" / "user.drg";
    const std::string damaged = "B\n0 0 0 2 0.5 0.2 1 0.3\n\nA\n0 0 0 2 0.5 0.2 0.4 0.3\n\n";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the store reads it.
    std::ofstream(user, std::ios::binary) << damaged;

    FakeUi ui;
    FixedFolders folders((root / "docs").string(), (root / "install").string(),
                         (root / "cwd").string());
    CDataStore store(ui, folders);
    store.LoadLists();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(user.string()), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("line 5: point 2:"), std::string::npos);
    ASSERT_EQ(store.m_curves.GetCount(), 1);
    EXPECT_STREQ(store.m_curves[0].GetName(), "B");

    store.m_curves.Add(Curve("C", DragCurveForm::Function, {{0.5, 0.2}, {2, 0.3}}));
    // The list in memory holds B and C, so this save drops A from user.drg. The backup must
    // therefore match the damaged text byte for byte, as it is where A's record remains.
    EXPECT_TRUE(store.SaveUserCurves());
    std::ifstream bak(root / "docs" / "Halvex" / "user.drg.bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bak), {}), damaged);
    std::FILE* file = std::fopen(user.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    CDragCurveList back;
    ListProblems problems;
    ReadList(file, back, &problems);
    std::fclose(file);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.GetCount(), 2);
    fs::remove_all(root);
}
