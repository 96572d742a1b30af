#pragma once
// The three record lists of the application with their files. Each list is filled at start-up
// from a factory file shipped with the program and a user file in the user's data folder; the
// user records are written back to the user file whenever a select dialog hands an edited list
// over. Factory records are never written. Messages go through the Ui service.

#include "engine/DragCurveList.h"
#include "engine/RecordList.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

class CKivraDoc;
class Folders;
class Ui;

class CDataStore
{
public:
    CDataStore(Ui& ui, const Folders& folders);

    // The data folder: the documents folder followed by "Halvex/", created when missing (a
    // failure to create it is ignored). Computed on first use and kept.
    const std::string& GetDataFolder();
    // The same, copied into buffer (size bytes, always terminated); returns buffer.
    char* GetDataFolder(char* buffer, std::size_t size);

    // Fills the lists at start-up: conditions, firearms, cartridges, each from its factory
    // file (current directory first, else the installed data folder) and then its user file,
    // whose records are all the user's, and the drag curves from their user file alone (before
    // the cartridges, which take the curves they name; the ones naming a curve the list lacks
    // are told in one message and keep the name). Missing
    // files are skipped silently; records that cannot be read are told, one message per file. A
    // user file with such records is copied beside itself (user.ctg.bak, or .bak2 and so on up
    // to .bak99 when that name is taken by anything, a link included) before the list is first
    // written over it; with no name left the list is not saved and the file stays as it is.
    void LoadLists();

    // Write the user records of one list to its user file, offering Retry on failure. The file
    // is replaced only by a complete write: after Cancel the previous file is intact. True when
    // the file was written.
    bool SaveUserCartridges();
    bool SaveUserFirearms();
    bool SaveUserConditions();
    bool SaveUserCurves();
    // Adds a curve to the list (kept by name) and saves the user file; false, with the list as
    // it was, when the curve could not be added or saved.
    bool AddCurve(const DragCurve& curve);

    // Take over the list a select dialog edited (its current index included); give its current
    // record to the active document, if any; then save the user file.
    void TakeCartridges(const CCartridgeList& edited, CKivraDoc* activeDocument);
    void TakeFirearms(const CFirearmList& edited, CKivraDoc* activeDocument);
    void TakeConditions(const CConditionsList& edited, CKivraDoc* activeDocument);

    CCartridgeList m_cartridges;
    CFirearmList m_firearms;
    CConditionsList m_conditions;
    // The drag curves, all the user's (no factory file).
    CDragCurveList m_curves;
    // Bit 0: the select dialog shows user records; bit 1: factory records.
    int m_iShowCartridges = 3;
    int m_iShowFirearms = 3;
    int m_iShowConditions = 3;

private:
    template <class List> void LoadList(List& list, const char* factoryName, const char* userName);
    bool KeepDamagedUserFile(const char* fileName);
    // Gives the cartridges that name a curve not at hand the curve of that name in the list;
    // the ones whose curve the list lacks, as a message lists them.
    std::vector<std::string> TakeNamedCurves();
    template <class List>
    bool SaveUserList(const List& list, const char* fileName, const char* openFailure,
                      const char* writeFailure, const char* caption);

    Ui& m_ui;
    const Folders& m_folders;
    std::string m_dataFolder;
    bool m_bDataFolderKnown = false;
    // User files read with records that could not be read, not yet copied aside.
    std::set<std::string> m_damagedUserFiles;
};

// File names of the lists.
inline constexpr const char* FACTORY_CARTRIDGES = "kivra.ctg";
inline constexpr const char* FACTORY_FIREARMS = "kivra.gun";
inline constexpr const char* FACTORY_CONDITIONS = "kivra.cnd";
inline constexpr const char* USER_CARTRIDGES = "user.ctg";
inline constexpr const char* USER_FIREARMS = "user.gun";
inline constexpr const char* USER_CONDITIONS = "user.cnd";
inline constexpr const char* USER_CURVES = "user.drg";
