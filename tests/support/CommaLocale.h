#pragma once
// Switches LC_NUMERIC to a locale whose decimal separator is a comma while it lives, so tests
// can prove that numbers are written and read the same whatever the user's locale. When the
// machine has no such locale installed, one is compiled once with localedef into a folder of
// its own under the temporary directory and found through LOCPATH. Active() is false when
// neither works; the test then skips.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class CommaLocale
{
public:
    CommaLocale()
    {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        m_previous = previous ? previous : "C";
        if (TryInstalled())
            return;
        if (BuildPrivate())
            TryInstalled();
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return m_bActive; }

private:
    bool TryInstalled()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE",
                                 "nl_NL.UTF-8", "it_IT.UTF-8"})
        {
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',')
                return m_bActive = true;
        }
        std::setlocale(LC_NUMERIC, m_previous.c_str());
        return false;
    }

    static bool BuildPrivate()
    {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path root = fs::temp_directory_path(error) / "kivra-test-locales";
        const fs::path target = root / "de_DE.UTF-8";
        if (!fs::exists(target / "LC_NUMERIC", error))
        {
            // Build beside the target and move it into place, so test processes running at
            // the same time never see a half-written locale.
            const fs::path building = root / ("building-" + std::to_string(getpid()));
            fs::create_directories(building, error);
            const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                        (building / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) == 0)
                fs::rename(building / "de_DE.UTF-8", target, error);
            fs::remove_all(building, error);
        }
        if (!fs::exists(target / "LC_NUMERIC", error))
            return false;
        setenv("LOCPATH", root.c_str(), 1);
        return true;
    }

    std::string m_previous;
    bool m_bActive = false;
};
