#pragma once
// The folders of the window program from the toolkit's standard locations.

#include "platform/Folders.h"

class CQtFolders : public Folders
{
public:
    // The documents folder, or the home folder when the desktop names none.
    std::string DocumentsFolder() const override;
    // KIVRA_DATA_DIR from the environment when set, else share/kivra beside the program's own
    // folder, else the folder the program was configured to be installed in, else (a program
    // run from its build folder) the source tree's res folder.
    std::string InstalledDataFolder() const override;
    std::string CurrentDirectory() const override;
};
