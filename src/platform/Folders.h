#pragma once
// The folders the program finds files in. The program implements this on the toolkit's
// standard locations; StdFolders below serves the terminal program and the tests.

#include <string>
#include <utility>

class Folders
{
public:
    virtual ~Folders() = default;

    // The user's documents folder, or the home folder when the platform names none. The path
    // may or may not end with a separator; callers append their own.
    virtual std::string DocumentsFolder() const = 0;

    // The folder the installed program reads its factory files from (share/kivra).
    virtual std::string InstalledDataFolder() const = 0;

    // The process's current directory.
    virtual std::string CurrentDirectory() const = 0;
};

// Folders from the environment: XDG_DOCUMENTS_DIR, else HOME/Documents when it exists, else
// HOME; the data folder the build was configured with; the current directory of the process.
class StdFolders : public Folders
{
public:
    std::string DocumentsFolder() const override;
    std::string InstalledDataFolder() const override;
    std::string CurrentDirectory() const override;
};

// Fixed folders, set by the caller (tests, headless commands).
class FixedFolders : public Folders
{
public:
    FixedFolders(std::string documents, std::string installedData, std::string current)
        : m_documents(std::move(documents)), m_installedData(std::move(installedData)),
          m_current(std::move(current))
    {
    }
    std::string DocumentsFolder() const override { return m_documents; }
    std::string InstalledDataFolder() const override { return m_installedData; }
    std::string CurrentDirectory() const override { return m_current; }

    std::string m_documents;
    std::string m_installedData;
    std::string m_current;
};

// Joins a folder and a file name with exactly one '/' between them.
std::string JoinPath(const std::string& folder, const std::string& name);
