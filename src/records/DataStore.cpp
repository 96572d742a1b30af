/*
 * Fills the record lists from factory and user files and writes the user files back. LoadLists
 * runs LoadList for each list, then gives the cartridges the curves they name, so the curves must
 * be loaded before that step. A user file that yielded problems is remembered by name in
 * m_damagedUserFiles, and SaveUserList makes a copy of it before the file is replaced. The Take
 * methods copy an edited list in, hand its current record to the active document and end in a
 * save.
 */
#include "records/DataStore.h"

#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "platform/Archive.h"
#include "platform/Folders.h"
#include "platform/Ui.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace
{
// The most damaged places one message lists.
constexpr std::size_t MAX_LISTED_PROBLEMS = 10;
// The copies of a damaged user file are named .bak, .bak2, ... up to this number.
constexpr int MAX_BACKUP_NUMBER = 99;

// Reads one list file into list when it opens; a missing file is no error. What could not be
// read is told in problems.
template <class List> bool ReadListFile(const std::string& path, List& list, ListProblems& problems)
{
    std::string error;
    // False means that no file was opened, which tells LoadList to try the next folder. A file
    // that opens but holds unreadable records still answers true, with its problems added to the
    // list.
    std::FILE* file = OpenRegularFile(path, error);
    if (!file)
    {
        // Something that exists but cannot be read as a file is told; the file is kept
        // beside the list at the next save like a damaged one.
        std::error_code ignored;
        // The error_code overload keeps exists from throwing; when the check itself fails it
        // answers false, and the path then counts as missing.
        if (std::filesystem::exists(path, ignored))
            problems.push_back(error);
        return false;
    }
    ReadList(file, list, &problems);
    std::fclose(file);
    return true;
}

// The limit applies to the lines, not to the count told: 13 problems give ten lines and "(and 3
// more)", while exactly 10 give no closing line.
std::string ProblemsMessage(const std::string& path, const ListProblems& problems)
{
    std::string text = "Some records of " + path + " could not be read and were left out:";
    for (std::size_t i = 0; i < problems.size() && i < MAX_LISTED_PROBLEMS; ++i)
        text += "\n" + problems[i];
    if (problems.size() > MAX_LISTED_PROBLEMS)
        text += "\n(and " + std::to_string(problems.size() - MAX_LISTED_PROBLEMS) + " more)";
    return text;
}
} // namespace

CDataStore::CDataStore(Ui& ui, const Folders& folders) : m_ui(ui), m_folders(folders) {}

const std::string& CDataStore::GetDataFolder()
{
    // The flag is set even when the folder could not be created, so creation is tried once per
    // store and later calls return the kept path.
    if (!m_bDataFolderKnown)
    {
        // The trailing slash is part of the result, because callers append the bare file name:
        // "/home/u/Documents" gives "/home/u/Documents/Halvex/", and then
        // "/home/u/Documents/Halvex/user.ctg".
        m_dataFolder = JoinPath(m_folders.DocumentsFolder(), "Halvex/");
        std::error_code ignored;
        std::filesystem::create_directories(m_dataFolder, ignored);
        m_bDataFolderKnown = true;
    }
    return m_dataFolder;
}

char* CDataStore::GetDataFolder(char* buffer, std::size_t size)
{
    // A path that does not fit is cut to size - 1 characters by snprintf. A null buffer or a size
    // of 0 writes nothing and returns buffer as it came.
    if (buffer && size)
        std::snprintf(buffer, size, "%s", GetDataFolder().c_str());
    return buffer;
}

// Factory records are read straight into list and the user records are added after them, before
// one sort over both. A null factoryName means the list has a user file alone.
template <class List>
void CDataStore::LoadList(List& list, const char* factoryName, const char* userName)
{
    ListProblems problems;
    if (factoryName)
    {
        std::string factory = JoinPath(m_folders.CurrentDirectory(), factoryName);
        if (!ReadListFile(factory, list, problems))
        {
            factory = JoinPath(m_folders.InstalledDataFolder(), factoryName);
            ReadListFile(factory, list, problems);
        }
        if (!problems.empty())
            m_ui.Message(ProblemsMessage(factory, problems), kAppTitle, MessageIcon::Warning);
    }

    // Every record of the user file is the user's, whatever its flag says: it is written
    // back to the same file.
    const std::string user = GetDataFolder() + userName;
    // The user file is read into a list of its own so that the user flag is set on its records and
    // not on the factory records already in list. When the file is missing, mine stays empty and
    // the loop does nothing.
    List mine;
    problems.clear();
    ReadListFile(user, mine, problems);
    for (int i = 0; i < mine.GetCount(); ++i)
    {
        mine[i].SetUser(true);
        list.Add(mine[i]);
    }
    // The current index is read after the additions and set again after the sort, so what is kept
    // is the position in the list, not the record that stood there.
    const int current = list.GetCurrent();
    list.Sort();
    list.SetCurrent(current);
    if (!problems.empty())
    {
        // The key is the bare file name, the same string SaveUserList later passes to
        // KeepDamagedUserFile; a full path here would not be found there.
        m_damagedUserFiles.insert(userName);
        m_ui.Message(ProblemsMessage(user, problems) +
                         "\nThe file is kept as it is beside the list when the list is next saved.",
                     kAppTitle, MessageIcon::Warning);
    }
}

// True means the save may go on, either because the file had no problems or because a copy now
// exists. False means the user has been told why, and the caller must leave the file alone.
bool CDataStore::KeepDamagedUserFile(const char* fileName)
{
    if (!m_damagedUserFiles.count(fileName))
        return true;
    // The first free name of fileName.bak, fileName.bak2, ... fileName.bak99, taken by
    // exclusive creation: an earlier copy, or whatever a link of such a name leads to, is
    // never written over.
    const std::string path = GetDataFolder() + fileName;
    std::string copy;
    try
    {
        // The bytes are copied raw rather than through the list, since the list lacks just the
        // records that could not be read.
        const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
        struct stat st
        {
        };
        // The copy is created with the mode of the original, or readable and writable by the owner
        // alone when the mode cannot be read.
        const mode_t mode = ::stat(path.c_str(), &st) == 0 ? st.st_mode : 0600;
        // The loop ends at the first name that could be created. With .bak and .bak2 taken, n = 3
        // gives .bak3; copy stays empty when all 99 are taken.
        for (int n = 1; n <= MAX_BACKUP_NUMBER && copy.empty(); ++n)
        {
            const std::string name = path + ".bak" + (n == 1 ? "" : std::to_string(n));
            if (WriteNewFile(name, bytes.data(), bytes.size(), mode))
                copy = name;
        }
    }
    catch (const ArchiveError& error)
    {
        m_ui.Message(std::string(error.what()) + "\nThe list is not saved, so that the records " +
                         path + " holds and that could not be read are not lost.",
                     kSystemErrorCaption, MessageIcon::Warning);
        return false;
    }
    if (copy.empty())
    {
        m_ui.Message("No name is left for a copy of " + path + " beside it: " + path + ".bak to " +
                         path + ".bak" + std::to_string(MAX_BACKUP_NUMBER) +
                         " are all taken.\nThe list is not saved, so that the records " + path +
                         " holds and that could not be read are not lost.",
                     kSystemErrorCaption, MessageIcon::Warning);
        return false;
    }
    // Forgotten only once the copy exists: later saves in this run make no second copy, while
    // after a failure the next save tries again.
    m_damagedUserFiles.erase(fileName);
    m_ui.Message("The records of " + path +
                     " that could not be read are kept in the file as it was, " + copy + ".",
                 kAppTitle, MessageIcon::Information);
    return true;
}

void CDataStore::LoadLists()
{
    LoadList(m_conditions, FACTORY_CONDITIONS, USER_CONDITIONS);
    LoadList(m_firearms, FACTORY_FIREARMS, USER_FIREARMS);
    // The curves before the cartridges, which name theirs.
    LoadList(m_curves, nullptr, USER_CURVES);
    LoadList(m_cartridges, FACTORY_CARTRIDGES, USER_CARTRIDGES);
    const std::vector<std::string> missing = TakeNamedCurves();
    if (missing.empty())
        return;
    std::string text = "Some cartridges name a drag curve that " + GetDataFolder() + USER_CURVES +
                       " does not hold; they keep the name and fly no curve until one of that "
                       "name is imported:";
    for (std::size_t i = 0; i < missing.size() && i < MAX_LISTED_PROBLEMS; ++i)
        text += "\n" + missing[i];
    if (missing.size() > MAX_LISTED_PROBLEMS)
        text += "\n(and " + std::to_string(missing.size() - MAX_LISTED_PROBLEMS) + " more)";
    m_ui.Message(text, kAppTitle, MessageIcon::Warning);
}

// Cartridges that already have a curve, or name none, are skipped, so this can be run again
// whenever the curve list grows. LoadLists reports the returned lines; AddCurve ignores them.
std::vector<std::string> CDataStore::TakeNamedCurves()
{
    std::vector<std::string> missing;
    for (int i = 0; i < m_cartridges.GetCount(); ++i)
    {
        Cartridge& c = m_cartridges[i];
        if (c.GetDragCurve() || !*c.GetDragCurveName())
            continue;
        const int k = FindDragCurve(m_curves, c.GetDragCurveName());
        if (k >= 0)
            c.SetDragCurve(&m_curves[k]);
        else
            missing.push_back("\"" + std::string(c.GetName()) + "\": the curve \"" +
                              c.GetDragCurveName() + "\"");
    }
    return missing;
}

template <class List>
bool CDataStore::SaveUserList(const List& list, const char* fileName, const char* openFailure,
                              const char* writeFailure, const char* caption)
{
    // The records go to a temporary file beside the user file, which replaces it only when the
    // whole list was written: a failed or cancelled save never leaves a shortened list behind.
    if (!KeepDamagedUserFile(fileName))
        return false;
    AtomicFile file(GetDataFolder() + fileName);
    for (;;)
    {
        std::FILE* stream = file.Open();
        if (!stream)
        {
            if (m_ui.Message(openFailure, caption, MessageIcon::Warning,
                             MessageButtons::RetryCancel) == MessageResult::Retry)
                continue;
            return false;
        }
        // Commit is reached only when WriteList returned 0, so an incomplete temporary file does
        // not replace the user file. Retry starts over with a fresh Open and writes the whole list
        // again.
        if (WriteList(stream, list, true) == 0 && file.Commit())
            return true;
        if (m_ui.Message(writeFailure, caption, MessageIcon::Warning,
                         MessageButtons::RetryCancel) != MessageResult::Retry)
        {
            file.Discard();
            return false;
        }
    }
}

bool CDataStore::SaveUserCartridges()
{
    return SaveUserList(m_cartridges, USER_CARTRIDGES, "Error opening USER.CTG file for writing.",
                        "Error writing to USER.CTG file.", kSystemErrorCaption);
}

bool CDataStore::SaveUserFirearms()
{
    return SaveUserList(m_firearms, USER_FIREARMS, "Error opening USER.GUN file for writing.",
                        "Error writing to USER.GUN file.", kAppTitle);
}

bool CDataStore::SaveUserCurves()
{
    return SaveUserList(m_curves, USER_CURVES, "Error opening USER.DRG file for writing.",
                        "Error writing to USER.DRG file.", kSystemErrorCaption);
}

bool CDataStore::AddCurve(const DragCurve& curve)
{
    // This snapshot is taken before the add, the sort and the change of the current index, so a
    // failed or cancelled save can undo all three at once.
    const CDragCurveList before = m_curves;
    if (m_curves.Add(curve) < 0)
    {
        m_ui.Message("Not enough memory for another drag curve.", kAppTitle, MessageIcon::Warning);
        return false;
    }
    m_curves.Sort();
    // Sorting may have moved the new curve, so its index is looked up by name.
    m_curves.SetCurrent(FindDragCurve(m_curves, curve.GetName()));
    if (SaveUserCurves())
    {
        // The cartridges that named a curve of this name fly it from now on.
        TakeNamedCurves();
        return true;
    }
    m_curves = before;
    return false;
}

bool CDataStore::SaveUserConditions()
{
    return SaveUserList(m_conditions, USER_CONDITIONS, "Error opening USER.CND file for writing.",
                        "Error writing to USER.CND file.", kSystemErrorCaption);
}
// The edited list is taken over before the save, and the save's result is not passed on: after
// Cancel the edits stay in memory and in the document while the file keeps its old records. The
// inner scope ends the Step before any save message can appear.
void CDataStore::TakeCartridges(const CCartridgeList& edited, CKivraDoc* activeDocument)
{
    m_cartridges = edited;
    if (const Cartridge* chosen = m_cartridges.GetCurrentItem(); chosen && activeDocument)
    {
        const CKivraDoc::Step step(*activeDocument, "Select Cartridge");
        activeDocument->SetCartridge(*chosen, false);
    }
    SaveUserCartridges();
}

void CDataStore::TakeFirearms(const CFirearmList& edited, CKivraDoc* activeDocument)
{
    m_firearms = edited;
    if (const Firearm* chosen = m_firearms.GetCurrentItem(); chosen && activeDocument)
    {
        const CKivraDoc::Step step(*activeDocument, "Select Firearm");
        activeDocument->SetFirearm(*chosen, true);
    }
    SaveUserFirearms();
}

void CDataStore::TakeConditions(const CConditionsList& edited, CKivraDoc* activeDocument)
{
    m_conditions = edited;
    if (const Conditions* chosen = m_conditions.GetCurrentItem(); chosen && activeDocument)
    {
        const CKivraDoc::Step step(*activeDocument, "Select Conditions");
        activeDocument->SetConditions(*chosen, false);
    }
    SaveUserConditions();
}
