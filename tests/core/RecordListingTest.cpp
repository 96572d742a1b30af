// `kivra --list-records`: the folders the lists come from and the origin of every record.

#include "records/RecordListing.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

// Builds a throwaway tree with a documents, an install and a current folder, runs the command on
// it through FixedFolders, and compares the whole output with one exact string. A change of
// wording, spacing or order therefore fails the test, as does any text on the error stream.
TEST(RecordListing, NamesTheFoldersAndTheOriginOfEveryRecord)
{
    // The process id keeps test runs going on at the same time in separate trees.
    const fs::path root =
        fs::temp_directory_path() / ("kivra-listing-test-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "cwd");
    fs::create_directories(root / "install");
    fs::create_directories(root / "docs" / "Halvex");
    // A factory file in the current directory hides the installed one of the same kind.
    std::ofstream(root / "cwd" / "kivra.gun", std::ios::binary) << "Here\n1.5 10 0\n\n";
    std::ofstream(root / "install" / "kivra.gun", std::ios::binary) << "Installed\n1.5 10 0\n\n";
    std::ofstream(root / "install" / "kivra.ctg", std::ios::binary)
        << "Factory load\n150.0 0.4000 2800.0 0 7.8232\n\n";
    std::ofstream(root / "docs" / "Halvex" / "user.ctg", std::ios::binary)
        << "My load\n150.0 0.4000 2800.0 1 7.8232\n\n";

    // The documents folder is passed without "Halvex", yet the expected user path below ends in
    // it.
    FixedFolders folders((root / "docs").string(), (root / "install").string(),
                         (root / "cwd").string());
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunListRecordsCommand(folders, out, err), 0);
    // "Firearms: 1 factory" with "Here" shows that the two kivra.gun files are not merged. No
    // folder holds a list of conditions, which must count as zero and not as an error.
    EXPECT_EQ(out.str(), "Factory lists: " + (root / "cwd").string() + ", else " +
                             (root / "install").string() +
                             "\n"
                             "User lists: " +
                             (root / "docs" / "Halvex").string() +
                             "/\n"
                             "Cartridges: 1 factory, 1 user\n"
                             "  factory  Factory load\n"
                             "  user     My load\n"
                             "Firearms: 1 factory, 0 user\n"
                             "  factory  Here\n"
                             "Conditions: 0 factory, 0 user\n");
    EXPECT_EQ(err.str(), "");
    fs::remove_all(root);
}
