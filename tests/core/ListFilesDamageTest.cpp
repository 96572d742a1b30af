// Damaged list files: every record that can be read is read, each damaged place is told with
// its line and reason, and the first save of a damaged user list keeps the file as it was.

#include "engine/ListFiles.h"
#include "platform/Folders.h"
#include "records/DataStore.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Ten cartridges "R0".."R9" of calibre 5.0..5.9 mm (so they sort in file order), with a line
// end of the caller's choice; record 4's values line is replaced by values4 when given.
std::string TenCartridges(const std::string& values4 = {}, const std::string& end = "\n",
                          const std::string& between = {})
{
    std::string text;
    for (int i = 0; i < 10; ++i)
    {
        const std::string values = i == 4 && !values4.empty()
                                       ? values4
                                       : "150.0 0.4620 2800.0 1 5." + std::to_string(i) + "000";
        text += "R" + std::to_string(i) + end + values + end + "notes " + std::to_string(i) + end +
                between;
    }
    return text;
}

template <class List = CCartridgeList> List Read(const std::string& text, ListProblems& problems)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    List list;
    ReadList(file, list, &problems);
    std::fclose(file);
    return list;
}

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(ListFilesDamage, EveryReadableRecordIsReadAndEachDamageIsTold)
{
    struct Case
    {
        std::string text;
        int count;           // records read
        std::string problem; // the first problem, or empty
    };
    const std::string nul("150.0 0.4620 2800.0 1 5.4\0"
                          "000",
                          29);
    const Case cases[] = {
        {TenCartridges(), 10, ""},
        {TenCartridges("150.0 0,4620 2800.0 1 5.4000"), 9, "line 14: \"0,4620\" is not a number"},
        {TenCartridges("150.0 0.4.620 2800.0 1 5.4000"), 9, "line 14: \"0.4.620\" is not a number"},
        {TenCartridges("150.0 nan 2800.0 1 5.4000"), 9, "line 14: \"nan\" is not a number"},
        {TenCartridges("150.0 inf 2800.0 1 5.4000"), 9, "line 14: \"inf\" is not a number"},
        {TenCartridges("150.0 1e999 2800.0 1 5.4000"), 9, "line 14: \"1e999\" is not a number"},
        {TenCartridges("150.0 0.4620 2800.0 1 5.4000 1"), 9,
         "line 14: the values line holds 6 values instead of 5 or 7 to 13"},
        {TenCartridges("150.0 0.4620 2800.0 1.0 5.4000"), 9,
         "line 14: \"1.0\" is not a whole number"},
        {TenCartridges(nul), 9, "line 14: \"5.4?000\" is not a number"},
        {TenCartridges({}, "\r"), 10, ""},
        {TenCartridges({}, "\r\n"), 10, ""},
        {TenCartridges({}, "\n", "\n\n"), 10, ""},
        {TenCartridges({}, "\r\n", " \r\n"), 10, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ListProblems problems;
        const CCartridgeList list = Read(c.text, problems);
        ASSERT_EQ(list.GetCount(), c.count);
        for (int i = 0, k = 0; i < 10; ++i)
        {
            if (list.GetCount() == 10 || i != 4)
            {
                EXPECT_EQ(list[k++].GetName(), "R" + std::to_string(i));
            }
        }
        if (c.problem.empty())
            EXPECT_TRUE(problems.empty()) << problems.front();
        else
            EXPECT_EQ(problems, ListProblems{c.problem});
    }
}

TEST(ListFilesDamage, ShiftedLinesLoseOnlyTheDamagedRecords)
{
    ListProblems problems;
    // A name of 41 characters is cut and told; a record missing its values line takes the
    // next name as values and is skipped, and reading finds the record after it.
    std::string text = TenCartridges();
    text.insert(0, std::string(41, 'x') + "\n150.0 0.4620 2800.0 1 4.0000\n\n");
    text.insert(text.find("R3\n"), "Lost\n");
    CCartridgeList list = Read(text, problems);
    EXPECT_EQ(list.GetCount(), 11);
    EXPECT_EQ(list[0].GetName(), std::string(40, 'x'));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "line 1: the name is longer than 40 characters; it was cut");
    EXPECT_EQ(problems[1], "line 14: the values line holds 1 value instead of 5 or 7 to 13");

    // Two damaged records in a row are both told.
    text = TenCartridges("bad");
    text.replace(text.find("150.0 0.4620 2800.0 1 5.5000"), 28, "worse");
    problems.clear();
    list = Read(text, problems);
    EXPECT_EQ(list.GetCount(), 8);
    EXPECT_EQ(problems,
              (ListProblems{"line 14: the values line holds 1 value instead of 5 or 7 to 13",
                            "line 17: the values line holds 1 value instead of 5 or 7 to 13"}));
}

// A temperature may lie outside the editors' limits, but not below absolute zero (-459.67 F):
// such a record is told and left out, and no temperature below 0 K reaches a computation.
TEST(ListFilesDamage, ATemperatureBelowAbsoluteZeroIsTold)
{
    std::string text;
    for (const char* fahrenheit : {"59.0", "-500.0", "-459.67", "-459.7", "400.0"})
        text +=
            std::string("At ") + fahrenheit + "\n32.174 0 0 " + fahrenheit + " 0 90 29.53 0\n\n";
    ListProblems problems;
    const CConditionsList list = Read<CConditionsList>(text, problems);
    std::set<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.insert(list[i].GetName());
    EXPECT_EQ(names, (std::set<std::string>{"At 59.0", "At -459.67", "At 400.0"}));
    EXPECT_EQ(problems, (ListProblems{"line 5: the temperature -500 F is below absolute zero",
                                      "line 11: the temperature -459.7 F is below absolute zero"}));
}

// A user file with a damaged record: told at start-up with its path and line, and the first
// save keeps the file as it was beside it; no record is lost.
TEST(ListFilesDamage, FirstSaveOfADamagedUserListKeepsTheFileBesideIt)
{
    const fs::path root =
        fs::temp_directory_path() / ("kivra-listdamage-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "docs" / "Halvex");
    const fs::path user = root / "docs" / "Halvex" / "user.ctg";
    const std::string damaged = TenCartridges("150.0 0,4620 2800.0 1 5.4000");
    std::ofstream(user, std::ios::binary) << damaged;
    fs::permissions(user, fs::perms::owner_read | fs::perms::owner_write);
    // A user flag of 0 in the user file: the record is still the user's.
    std::ofstream(root / "docs" / "Halvex" / "user.gun", std::ios::binary) << "Mine\n1.5 10 0\n\n";

    FakeUi ui;
    FixedFolders folders((root / "docs").string(), (root / "install").string(),
                         (root / "cwd").string());
    CDataStore store(ui, folders);
    store.LoadLists();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find(user.string()), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("line 14: \"0,4620\" is not a number"), std::string::npos);
    EXPECT_EQ(store.m_cartridges.GetCount(), 9);
    ASSERT_EQ(store.m_firearms.GetCount(), 1);
    EXPECT_TRUE(store.m_firearms[0].IsUser());

    ui.messages.clear();
    store.TakeCartridges(store.m_cartridges, nullptr);
    EXPECT_EQ(FileText(root / "docs" / "Halvex" / "user.ctg.bak"), damaged);
    EXPECT_EQ(fs::status(root / "docs" / "Halvex" / "user.ctg.bak").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("user.ctg.bak"), std::string::npos);
    ListProblems problems;
    EXPECT_EQ(Read(FileText(user), problems).GetCount(), 9);
    EXPECT_TRUE(problems.empty());

    // Later saves write the list alone; an earlier copy is never replaced.
    ui.messages.clear();
    EXPECT_TRUE(store.SaveUserCartridges());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(fs::exists(root / "docs" / "Halvex" / "user.ctg.bak2"));
    EXPECT_TRUE(store.SaveUserFirearms());
    EXPECT_NE(FileText(root / "docs" / "Halvex" / "user.gun").find("Mine"), std::string::npos);
    fs::remove_all(root);
}

// The copy of a damaged user file takes a free name only: a link of a taken name, dangling or
// leading out of the data folder, is never written through, and with every name taken the list
// is not saved and the damaged file stays as it is.
TEST(ListFilesDamage, TheCopyOfADamagedListNeverWritesOverAnyName)
{
    const fs::path root =
        fs::temp_directory_path() / ("kivra-listbackup-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path data = root / "docs" / "Halvex";
    fs::create_directories(data);
    const fs::path user = data / "user.ctg";
    const std::string damaged = TenCartridges("150.0 0,4620 2800.0 1 5.4000");
    const fs::path outside = root / "outside.txt";
    FixedFolders folders((root / "docs").string(), (root / "install").string(),
                         (root / "cwd").string());

    // A dangling .bak: no file appears where it leads; the copy goes to .bak2.
    std::ofstream(user, std::ios::binary) << damaged;
    fs::create_symlink(root / "nowhere.txt", data / "user.ctg.bak");
    {
        FakeUi ui;
        CDataStore store(ui, folders);
        store.LoadLists();
        EXPECT_TRUE(store.SaveUserCartridges());
        EXPECT_FALSE(fs::exists(root / "nowhere.txt"));
        EXPECT_EQ(FileText(data / "user.ctg.bak2"), damaged);
    }

    // Every name taken, the last one a link out of the folder.
    std::ofstream(user, std::ios::binary) << damaged;
    std::ofstream(outside) << "mine";
    for (int n = 3; n < 99; ++n)
        std::ofstream(data / ("user.ctg.bak" + std::to_string(n))) << "earlier";
    fs::create_symlink(outside, data / "user.ctg.bak99");
    {
        FakeUi ui;
        CDataStore store(ui, folders);
        store.LoadLists();
        ui.messages.clear();
        EXPECT_FALSE(store.SaveUserCartridges());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find("No name is left"), std::string::npos)
            << ui.messages[0].text;
        EXPECT_EQ(FileText(outside), "mine");
        EXPECT_EQ(FileText(user), damaged);
        EXPECT_EQ(FileText(data / "user.ctg.bak98"), "earlier");
    }
    fs::remove_all(root);
}
