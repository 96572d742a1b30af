// The data store from the files at start-up to the user file after a select dialog's OK: the
// whole text of the written user file, line by line.

#include "app/DataStore.h"

#include "platform/Folders.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

TEST(AuditFileStore, UserFileHoldsTheUserRecordsInListOrder)
{
    const fs::path root =
        fs::temp_directory_path() / ("kivra-audit-store-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "cwd");
    fs::create_directories(root / "install");
    fs::create_directories(root / "docs" / "Halvex");
    const fs::path factory = root / "cwd" / "kivra.ctg";
    const fs::path user = root / "docs" / "Halvex" / "user.ctg";
    const std::string factoryText = "Factory 7mm\n150.0 0.4000 2800.0 0 7.2000\nshipped\n"
                                    "Factory 5.56\n55.0 0.2500 3200.0 0 5.7000\n\n";
    WriteFile(factory, factoryText);
    // A user file edited on another system: line ends CR LF, a record without notes, and one
    // whose flag says factory, which is read but never written back.
    WriteFile(user, "Mine 6.5\r\n140.0 0.6000 2700.0 1 6.7000 8.00 0.30\r\nfast\r\n"
                    "Flagged factory\r\n100.0 0.3000 3000.0 0 6.0000\r\n\r\n"
                    "Mine 9mm\r\n115.0 0.1500 1150.0 1 9.0200\r\n\r\n");

    FakeUi ui;
    FixedFolders folders((root / "docs").string(), (root / "install").string(),
                         (root / "cwd").string());
    CDataStore store(ui, folders);
    store.LoadLists();
    CCartridgeList& list = store.m_cartridges;
    ASSERT_EQ(list.GetCount(), 5);
    // Sorted by calibre after each file; the current index is that of the last record added.
    const char* order[] = {"Factory 5.56", "Flagged factory", "Mine 6.5", "Factory 7mm",
                           "Mine 9mm"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(list[i].GetName(), order[i]) << i;
    EXPECT_EQ(list.GetCurrent(), 4);
    EXPECT_EQ(store.m_iShowCartridges, 3);

    CCartridgeList edited = list;
    Cartridge unnamed;
    unnamed.SetName("");
    unnamed.SetCalibre(0.01);
    edited.Add(unnamed);
    edited.SetCurrent(2);
    store.TakeCartridges(edited, nullptr);

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(FileText(user), "Mine 6.5\n140.0 0.6000 2700.0 1 6.7000 8.00 0.30\nfast\n"
                              "Mine 9mm\n115.0 0.1500 1150.0 1 9.0200 0.00 0.00\n\n"
                              "Default\n168.0 0.4620 2500.0 1 10.0000 10.00 0.45\n\n");
    EXPECT_EQ(FileText(factory), factoryText) << "factory records are never written";
    EXPECT_EQ(store.m_cartridges.GetCurrent(), 2);
    fs::remove_all(root);
}
