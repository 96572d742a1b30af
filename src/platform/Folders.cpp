/*
 * Folder lookups fall back step by step instead of reporting failure, so callers get a path even
 * when the environment names none.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
std::string Environment(const char* name)
{
    // An unset variable and an empty one look alike to the callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string StdFolders::DocumentsFolder() const
{
    std::string documents = Environment("XDG_DOCUMENTS_DIR");
    if (!documents.empty())
        return documents;
    std::string home = Environment("HOME");
    if (home.empty())
        return CurrentDirectory();
    std::error_code error;
    // With the error code overload, a path that cannot be examined counts as absent instead of
    // throwing.
    std::string candidate = JoinPath(home, "Documents");
    if (std::filesystem::is_directory(candidate, error))
        return candidate;
    return home;
}

std::string StdFolders::InstalledDataFolder() const
{
#ifdef KIVRA_DATA_DIR
    return KIVRA_DATA_DIR;
#else
    return "/usr/share/kivra";
#endif
}

std::string StdFolders::CurrentDirectory() const
{
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string(".") : current.string();
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // An empty folder must not turn a relative name into "/name".
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}
