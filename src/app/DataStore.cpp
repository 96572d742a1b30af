/*
 * Keeps the conditions, firearm and cartridge lists in memory, fills them from factory and user
 * files, and writes edited lists back to the user's data folder. Loading tries the factory file in
 * two places and then reads the user file into the same list. The Take methods replace a list,
 * pass its current item to the active document and then save. Loading and saving both get their
 * folder from GetDataFolder, which works it out once and keeps it.
 */
#include "app/DataStore.h"

#include "document/KivraDoc.h"
#include "engine/ListFiles.h"
#include "platform/Archive.h"
#include "platform/Folders.h"
#include "platform/Ui.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
// Reads one list file into list when it opens; a missing file is no error.
template <class List> bool ReadListFile(const std::string& path, List& list)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    ReadList(file, list);
    std::fclose(file);
    return true;
}
} // namespace

CDataStore::CDataStore(Ui& ui, const Folders& folders) : m_ui(ui), m_folders(folders) {}

// The first call builds the path and creates the folder; later calls return the stored string. A
// failure to create it is not reported here, and the path counts as known all the same, so
// creation is not tried again. The trailing slash matters, because callers append a bare file
// name.
const std::string& CDataStore::GetDataFolder()
{
    if (!m_bDataFolderKnown)
    {
        m_dataFolder = JoinPath(m_folders.DocumentsFolder(), "Halvex/");
        std::error_code ignored;
        std::filesystem::create_directories(m_dataFolder, ignored);
        m_bDataFolderKnown = true;
    }
    return m_dataFolder;
}

char* CDataStore::GetDataFolder(char* buffer, std::size_t size)
{
    // A null buffer or a size of zero leaves the buffer untouched; a path that is too long is cut
    // to size - 1 characters and still terminated.
    if (buffer && size)
        std::snprintf(buffer, size, "%s", GetDataFolder().c_str());
    return buffer;
}

template <class List>
void CDataStore::LoadList(List& list, const char* factoryName, const char* userName)
{
    // The installed copy is read only if the current directory's file cannot be opened. Opening is
    // what counts, not the records found: an empty file there still hides the installed one.
    if (!ReadListFile(JoinPath(m_folders.CurrentDirectory(), factoryName), list))
        ReadListFile(JoinPath(m_folders.InstalledDataFolder(), factoryName), list);
    ReadListFile(GetDataFolder() + userName, list);
}

void CDataStore::LoadLists()
{
    LoadList(m_conditions, FACTORY_CONDITIONS, USER_CONDITIONS);
    LoadList(m_firearms, FACTORY_FIREARMS, USER_FIREARMS);
    LoadList(m_cartridges, FACTORY_CARTRIDGES, USER_CARTRIDGES);
}

template <class List>
bool CDataStore::SaveUserList(const List& list, const char* fileName, const char* openFailure,
                              const char* writeFailure, const char* caption)
{
    // The records go to a temporary file beside the user file, which replaces it only when the
    // whole list was written: a failed or cancelled save never leaves a shortened list behind.
    AtomicFile file(GetDataFolder() + fileName);
    // Each Retry, after a failed open or a failed write, starts again from Open and writes the
    // whole list anew. Commit runs only after WriteList has returned 0.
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

bool CDataStore::SaveUserConditions()
{
    return SaveUserList(m_conditions, USER_CONDITIONS, "Error opening USER.CND file for writing.",
                        "Error writing to USER.CND file.", kSystemErrorCaption);
}
void CDataStore::TakeCartridges(const CCartridgeList& edited, CKivraDoc* activeDocument)
{
    m_cartridges = edited;
    // The chosen item points into the stored list, not into the caller's copy. Without a current
    // item or an active document, only the list changes.
    if (const Cartridge* chosen = m_cartridges.GetCurrentItem(); chosen && activeDocument)
        activeDocument->SetCartridge(*chosen, false);
    // The save comes last and its result is not used: if the user cancels it, the new list and the
    // document's cartridge stay in effect for this run.
    SaveUserCartridges();
}

void CDataStore::TakeFirearms(const CFirearmList& edited, CKivraDoc* activeDocument)
{
    m_firearms = edited;
    if (const Firearm* chosen = m_firearms.GetCurrentItem(); chosen && activeDocument)
        activeDocument->SetFirearm(*chosen, true);
    SaveUserFirearms();
}

void CDataStore::TakeConditions(const CConditionsList& edited, CKivraDoc* activeDocument)
{
    m_conditions = edited;
    if (const Conditions* chosen = m_conditions.GetCurrentItem(); chosen && activeDocument)
        activeDocument->SetConditions(*chosen, false);
    SaveUserConditions();
}
