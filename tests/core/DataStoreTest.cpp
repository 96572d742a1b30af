/*
 * Runs CDataStore against real files in throwaway folders: loading factory and user records,
 * saving the user's, and handing an edited list to a document. The fixture gives each test its own
 * folders and a FakeUi, whose queued answers stand in for the user and whose recorded messages are
 * checked afterwards. Files are laid out before LoadLists reads them; after a save or a Take call
 * the tests read the file text back to see what reached the disk. Disk trouble is provoked for
 * real, by a file in a folder's place or a limit on file size.
 */
#include "records/DataStore.h"

#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "platform/Folders.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Binary mode keeps CR LF visible to the comparisons. A file that cannot be opened gives an empty
// string, so a search in it finds nothing.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces an existing file but does not create its folder, and a failure to open goes unreported.
// The temporary stream closes at the end of the statement, so the text can be read back on return.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A current directory, an installed data folder and a documents folder of the test's own.
class DataStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and neighbouring tests apart.
        // Leftovers of an earlier process with the same id are removed before the folders are
        // made.
        m_root = fs::temp_directory_path() / ("kivra-datastore-test-" + std::to_string(getpid())) /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "cwd");
        fs::create_directories(m_root / "install");
        fs::create_directories(m_root / "docs");
    }
    // Removes the folder named after the process, one level above m_root. That is possible because
    // the tests of one process run one after another.
    void TearDown() override { fs::remove_all(m_root.parent_path()); }

    FixedFolders Folders() const
    {
        return FixedFolders((m_root / "docs").string(), (m_root / "install").string(),
                            (m_root / "cwd").string());
    }
    // Only builds the path. A test that writes a user file before a store has created the folder
    // must create it first.
    fs::path UserFile(const char* name) const { return m_root / "docs" / "Halvex" / name; }

    fs::path m_root;
    FakeUi m_ui;
};

// The calibre is in metres: 0.007 is 7 mm and is written to the file as 7.0000. The user flag is
// not set here, yet saves write the record, so a new Cartridge counts as the user's.
Cartridge UserCartridge(const char* name, double calibre)
{
    Cartridge c;
    c.SetName(name);
    c.SetCalibre(calibre);
    return c;
}
} // namespace

TEST_F(DataStoreTest, WithoutFilesTheListsAreEmptyAndTheDataFolderIsCreated)
{
    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    store.LoadLists();
    EXPECT_EQ(store.m_cartridges.GetCount(), 0);
    EXPECT_EQ(store.m_firearms.GetCount(), 0);
    EXPECT_EQ(store.m_conditions.GetCount(), 0);
    EXPECT_EQ(store.m_iShowCartridges, 3);
    EXPECT_TRUE(m_ui.messages.empty());

    char buffer[261];
    EXPECT_EQ(std::string(store.GetDataFolder(buffer, sizeof buffer)),
              (m_root / "docs" / "Halvex").string() + "/");
    EXPECT_TRUE(fs::is_directory(m_root / "docs" / "Halvex"));
    char small[5];
    // A buffer of 5 takes the first four characters and the terminator; a longer path is cut
    // rather than written past the end.
    EXPECT_EQ(std::string(store.GetDataFolder(small, sizeof small)), std::string(buffer, 4));
}

TEST_F(DataStoreTest, FactoryFilesComeFromTheCurrentDirectoryFirst)
{
    // kivra.gun exists in both places and only the one in the current directory is read, so the
    // count below is 2 with the user's and not 3. kivra.ctg exists only among the installed files,
    // which shows that the choice is made for each file by itself.
    WriteFile(m_root / "cwd" / "kivra.gun", "Here\n1.5 10 0\n\n");
    WriteFile(m_root / "install" / "kivra.gun", "Installed\n1.5 10 0\n\n");
    WriteFile(m_root / "install" / "kivra.ctg", "Installed load\n150 0.4 2800 0 7.8232\n\n");
    fs::create_directories(m_root / "docs" / "Halvex");
    WriteFile(UserFile("user.gun"), "Mine\n1.5 10 1\n\n");
    // An empty user file is no error: it gives no records and no message.
    WriteFile(UserFile("user.cnd"), "");

    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    store.LoadLists();
    ASSERT_EQ(store.m_firearms.GetCount(), 2);
    EXPECT_STREQ(store.m_firearms[0].GetName(), "Here");
    EXPECT_STREQ(store.m_firearms[1].GetName(), "Mine");
    ASSERT_EQ(store.m_cartridges.GetCount(), 1);
    EXPECT_STREQ(store.m_cartridges[0].GetName(), "Installed load");
    EXPECT_EQ(store.m_conditions.GetCount(), 0);
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(DataStoreTest, SavedUserRecordsComeBackSortedAmongTheFactoryRecords)
{
    const std::string factory =
        "Alpha\n32.174049 0 0 59 0 90 29.53 0\n\nZulu\n32.174049 0 0 59 0 90 29.53 0\n\n";
    WriteFile(m_root / "cwd" / "kivra.cnd", factory);
    FixedFolders folders = Folders();
    {
        // The inner scope ends the first store before the second one loads, so the record found
        // there can only have come from the file.
        CDataStore store(m_ui, folders);
        store.LoadLists();
        Conditions mine;
        mine.SetName("Middle");
        store.m_conditions.Add(mine);
        ASSERT_TRUE(store.SaveUserConditions());
        // Only the user records are written.
        EXPECT_EQ(FileText(UserFile("user.cnd")).find("Alpha"), std::string::npos);
    }
    CDataStore next(m_ui, folders);
    next.LoadLists();
    ASSERT_EQ(next.m_conditions.GetCount(), 3);
    EXPECT_STREQ(next.m_conditions[1].GetName(), "Middle");
    EXPECT_TRUE(next.m_conditions[1].IsUser());
    EXPECT_TRUE(m_ui.messages.empty());
    // A default directory_iterator is the end mark, so the distance is the number of entries; the
    // one allowed is user.cnd.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(m_root / "docs" / "Halvex"), fs::directory_iterator()),
        1)
        << "no temporary file is left behind";
}

TEST_F(DataStoreTest, OpenFailuresOfferRetryUntilCancel)
{
    // A documents "folder" that is a file: the data folder cannot exist, no user file opens.
    fs::remove_all(m_root / "docs");
    WriteFile(m_root / "docs", "not a folder");
    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    // The other two lists stay empty, and their saves below still try to open a file: an empty
    // list is written too.
    store.m_cartridges.Add(UserCartridge("Mine", 0.007));

    struct Case
    {
        // A pointer to the save method lets one loop drive all three saves, whose captions differ.
        bool (CDataStore::*save)();
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {&CDataStore::SaveUserCartridges, "Error opening USER.CTG file for writing.", "Error"},
        {&CDataStore::SaveUserFirearms, "Error opening USER.GUN file for writing.", "Kivra"},
        {&CDataStore::SaveUserConditions, "Error opening USER.CND file for writing.", "Error"},
    };
    for (const Case& c : cases)
    {
        m_ui.messages.clear();
        // The first attempt and both retries fail, which makes three messages for three answers;
        // Cancel then ends the loop and the save returns false.
        m_ui.Answer({MessageResult::Retry, MessageResult::Retry, MessageResult::Cancel});
        EXPECT_FALSE((store.*c.save)());
        ASSERT_EQ(m_ui.messages.size(), 3u) << c.text;
        for (const UiMessage& m : m_ui.messages)
        {
            EXPECT_EQ(m.text, c.text);
            EXPECT_EQ(m.caption, c.caption);
            EXPECT_EQ(m.icon, MessageIcon::Warning);
            EXPECT_EQ(m.buttons, MessageButtons::RetryCancel);
        }
    }

    // Retry succeeds once the folder can be written.
    m_ui.messages.clear();
    // Runs while the message is up, so the folder is repaired before the Retry answer leads to the
    // second attempt.
    m_ui.onMessage = [this](const UiMessage&)
    {
        // The plain file has to go first, since no directory can be created under its name.
        fs::remove(m_root / "docs");
        fs::create_directories(m_root / "docs" / "Halvex");
    };
    m_ui.Answer({MessageResult::Retry});
    EXPECT_TRUE(store.SaveUserCartridges());
    EXPECT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(FileText(UserFile("user.ctg")).find("Mine"), std::string::npos);
}

// Makes every file write beyond a few bytes fail, as a full disk would.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so keep the object's scope short. By default SIGXFSZ
    // ends the process; once it is ignored, an oversized write fails with an error instead, which
    // is why the signal is set before the limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays, or a process without privileges
        // could not raise the soft one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { Lift(); }
    // May run twice, once from a message callback and again from the destructor; both times it
    // restores the same saved values. The limit goes up before the signal gets its old handler
    // back.
    void Lift()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST_F(DataStoreTest, WriteFailureKeepsThePreviousFileAndRetryWritesTheWholeList)
{
    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    // The text of the four records is well over the 64 bytes allowed below, so the save breaks off
    // partway.
    for (const char* name : {"First", "Second", "Third", "Fourth"})
        store.m_cartridges.Add(UserCartridge(name, 0.006));
    fs::create_directories(m_root / "docs" / "Halvex");
    WriteFile(UserFile("user.ctg"), "Old\n150 0.4 2800 1 7.8232\n\n");

    {
        FileSizeLimit limit(64);
        // The limit is still in force at the retry, so it fails as well: two messages, then
        // Cancel.
        m_ui.Answer({MessageResult::Retry, MessageResult::Cancel});
        EXPECT_FALSE(store.SaveUserCartridges());
    }
    ASSERT_EQ(m_ui.Texts(), std::vector<std::string>(2, "Error writing to USER.CTG file."));
    EXPECT_EQ(m_ui.messages[0].caption, "Error");
    EXPECT_EQ(m_ui.messages[0].buttons, MessageButtons::RetryCancel);
    EXPECT_EQ(FileText(UserFile("user.ctg")), "Old\n150 0.4 2800 1 7.8232\n\n")
        << "after Cancel the previous file is intact";
    EXPECT_EQ(
        std::distance(fs::directory_iterator(m_root / "docs" / "Halvex"), fs::directory_iterator()),
        1);

    m_ui.messages.clear();
    {
        FileSizeLimit limit(64);
        // Lifting the limit from inside the message lets the retry write everything. The callback
        // refers to limit, so no message may be raised after this block unless onMessage is
        // replaced.
        m_ui.onMessage = [&limit](const UiMessage&) { limit.Lift(); };
        m_ui.Answer({MessageResult::Retry});
        EXPECT_TRUE(store.SaveUserCartridges());
    }
    EXPECT_EQ(m_ui.messages.size(), 1u);
    // Reading the file back with ReadList counts whole records: more than 4 would mean that the
    // retry had added to the text of the failed attempt.
    CCartridgeList back;
    std::FILE* file = std::fopen(UserFile("user.ctg").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    ReadList(file, back);
    std::fclose(file);
    EXPECT_EQ(back.GetCount(), 4) << "the retry wrote the whole list from its start";
}

namespace
{
// Keeps the hint of each notification in order, so a test can check both how many came and which.
struct HintRecorder : DocumentView
{
    void OnDocumentUpdate(CKivraDoc&, DocumentView*, int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};
} // namespace

TEST_F(DataStoreTest, TakingAnEditedListGivesItsCurrentRecordToTheDocumentAndSaves)
{
    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    IndependentVariableList prototypes;
    CKivraDoc doc(prototypes);
    HintRecorder view;
    doc.AddView(&view);

    // No document: the list is taken and written all the same.
    CFirearmList firearms;
    Firearm rifle;
    rifle.SetName("Chosen rifle");
    firearms.Add(rifle);
    // The record just added is the current one, so index 0 is expected in the store below.
    store.TakeFirearms(firearms, nullptr);
    EXPECT_EQ(store.m_firearms.GetCount(), 1);
    EXPECT_EQ(store.m_firearms.GetCurrent(), 0);
    EXPECT_NE(FileText(UserFile("user.gun")).find("Chosen rifle"), std::string::npos);

    // The firearm reaches the document with its own hint.
    store.TakeFirearms(firearms, &doc);
    EXPECT_STREQ(doc.GetBallistics().GetFirearm().GetName(), "Chosen rifle");
    // Comparing the whole vector also shows that the call without a document notified nobody.
    EXPECT_EQ(view.hints, std::vector<int>{HINT_FIREARM});
    EXPECT_TRUE(doc.IsModified());

    // Cartridges and conditions notify without a hint.
    CConditionsList conditions;
    Conditions hot;
    hot.SetName("Hot day");
    conditions.Add(hot);
    store.TakeConditions(conditions, &doc);
    EXPECT_STREQ(doc.GetBallistics().GetConditions().GetName(), "Hot day");
    EXPECT_EQ(view.hints.back(), HINT_NONE);
    EXPECT_NE(FileText(UserFile("user.cnd")).find("Hot day"), std::string::npos);

    // Nothing current: the document keeps its cartridge, the file is still written.
    CCartridgeList cartridges;
    cartridges.Add(UserCartridge("Listed only", 0.007));
    // An index of -1 means that no record is current, so there is nothing to hand to the document.
    cartridges.SetCurrent(-1);
    view.hints.clear();
    store.TakeCartridges(cartridges, &doc);
    EXPECT_STREQ(doc.GetBallistics().GetCartridge().GetName(), "Default");
    EXPECT_TRUE(view.hints.empty());
    EXPECT_EQ(store.m_cartridges.GetCurrent(), -1);
    EXPECT_NE(FileText(UserFile("user.ctg")).find("Listed only"), std::string::npos);
    EXPECT_TRUE(m_ui.messages.empty());
    // The document holds a plain pointer, and view, declared after doc, is destroyed first; it is
    // taken out while both exist.
    doc.RemoveView(&view);
}

// From the files at start-up to the user file after a select dialog's OK: the whole text of
// the written user file, line by line.
TEST_F(DataStoreTest, UserFileHoldsTheUserRecordsInListOrder)
{
    fs::create_directories(m_root / "docs" / "Halvex");
    const fs::path factory = m_root / "cwd" / "kivra.ctg";
    const fs::path user = UserFile("user.ctg");
    const std::string factoryText = "Factory 7mm\n150.0 0.4000 2800.0 0 7.2000\nshipped\n"
                                    "Factory 5.56\n55.0 0.2500 3200.0 0 5.7000\n\n";
    WriteFile(factory, factoryText);
    // A user file edited on another system: line ends CR LF, a record without notes, and one
    // whose flag says factory, which is the user's all the same (it is written back).
    WriteFile(user, "Mine 6.5\r\n140.0 0.6000 2700.0 1 6.7000 8.00 0.30\r\nfast\r\n"
                    "Flagged factory\r\n100.0 0.3000 3000.0 0 6.0000\r\n\r\n"
                    "Mine 9mm\r\n115.0 0.1500 1150.0 1 9.0200\r\n\r\n");

    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    store.LoadLists();
    CCartridgeList& list = store.m_cartridges;
    ASSERT_EQ(list.GetCount(), 5);
    // Sorted by calibre after each file; the current index is that of the last record added.
    const char* order[] = {"Factory 5.56", "Flagged factory", "Mine 6.5", "Factory 7mm",
                           "Mine 9mm"};
    // The calibres run 5.7, 6.0, 6.7, 7.2 and 9.02 mm, mixing factory and user records. Mine 9mm
    // was read last and sorts last, hence the current index 4.
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(list[i].GetName(), order[i]) << i;
    EXPECT_EQ(list.GetCurrent(), 4);
    EXPECT_EQ(store.m_iShowCartridges, 3);

    CCartridgeList edited = list;
    Cartridge unnamed;
    // An empty name is saved as Default. The calibre of 0.01 m appears as 10.0000 and is the
    // largest, so the record goes to the end and leaves the earlier indexes alone.
    unnamed.SetName("");
    unnamed.SetCalibre(0.01);
    edited.Add(unnamed);
    // Set after Add, because adding moves the current index to the new record.
    edited.SetCurrent(2);
    store.TakeCartridges(edited, nullptr);

    EXPECT_TRUE(m_ui.messages.empty());
    // The two factory records are left out and the line ends are plain LF. Flagged factory now
    // carries flag 1, and the two numbers its line lacked are written as 0.00 0.00. Empty notes
    // still take a line, which gives the blank one after the numbers.
    EXPECT_EQ(FileText(user),
              "Flagged factory\n100.0 0.3000 3000.0 1 6.0000 0.00 0.00\n\n"
              "Mine 6.5\n140.0 0.6000 2700.0 1 6.7000 8.00 0.30\nfast\n"
              "Mine 9mm\n115.0 0.1500 1150.0 1 9.0200 0.00 0.00\n\n"
              "Default\n168.0 0.4620 2500.0 1 10.0000 10.00 0.4525463966631256\n\n");
    EXPECT_EQ(FileText(factory), factoryText) << "factory records are never written";
    EXPECT_EQ(store.m_cartridges.GetCurrent(), 2);
}

// The cartridges take the curves they name from user.drg, which is read before them; one that
// names a curve the list lacks is told, keeps the name through a save, and takes the curve once
// one of that name is imported.
TEST_F(DataStoreTest, CartridgesTakeTheCurvesTheyName)
{
    // With an empty name UserFile gives the data folder itself.
    fs::create_directories(UserFile(""));
    const std::string curveValues = "0 0.000 0.0 2 0 0.3 3 0.2\n";
    WriteFile(UserFile(USER_CURVES), "Measured\n" + curveValues + "\n");
    const std::string numbers = "168.0 0.4620 2500.0 1 7.8232 10.00 0.45";
    // The first name differs from the curve's only in case and is still matched; the second has
    // its space written as %20, and the message shows it decoded.
    WriteFile(UserFile(USER_CARTRIDGES), "Has it\n" + numbers + " curve=measured\n\nLacks it\n" +
                                             numbers + " curve=Other%20one\n\n");
    FixedFolders folders = Folders();
    CDataStore store(m_ui, folders);
    store.LoadLists();
    ASSERT_EQ(store.m_cartridges.GetCount(), 2);
    const Cartridge& has = store.m_cartridges[0];
    ASSERT_NE(has.GetDragCurve(), nullptr);
    EXPECT_STREQ(has.GetDragCurveName(), "Measured");
    EXPECT_EQ(store.m_cartridges[1].GetDragCurve(), nullptr);
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(m_ui.messages[0].text.find("\"Lacks it\": the curve \"Other one\""),
              std::string::npos)
        << m_ui.messages[0].text;

    ASSERT_TRUE(store.SaveUserCartridges());
    const std::string saved = FileText(UserFile(USER_CARTRIDGES));
    // A matched curve is saved under its own spelling, Measured, while the unmatched name goes
    // back just as it was read.
    EXPECT_NE(saved.find(numbers + " curve=Measured\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find(numbers + " curve=Other%20one\n"), std::string::npos) << saved;

    DragCurve other;
    other.SetName("Other one");
    other.SetPoints({{0, 0.3}, {3, 0.2}});
    // Adding the curve also updates cartridges already loaded that wait for its name, without
    // another LoadLists.
    ASSERT_TRUE(store.AddCurve(other));
    ASSERT_NE(store.m_cartridges[1].GetDragCurve(), nullptr);
    // Compares the curve's contents, as the cartridge does not point at the local object.
    EXPECT_TRUE(store.m_cartridges[1].GetDragCurve()->curve == other);
}
