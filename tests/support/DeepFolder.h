#pragma once
// A working folder whose path is longer than the system's 4096 bytes for a path: levels of
// 250-byte names below a fresh folder of the temporary folder. The test's working folder is
// that deepest folder while the object lives; it goes back to the one before, and the levels
// are removed by relative steps, each below the system's limit.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

class DeepFolder
{
public:
    explicit DeepFolder(int levels = 20) : m_levels(levels)
    {
        char* start = ::getcwd(nullptr, 0);
        m_back = start ? start : "/";
        std::free(start);
        m_root =
            (std::filesystem::temp_directory_path() / ("kivra-deep-" + std::to_string(::getpid())))
                .string();
        ::mkdir(m_root.c_str(), 0700);
        m_bOk = ::chdir(m_root.c_str()) == 0;
        for (int i = 0; m_bOk && i < m_levels; ++i)
            m_bOk = ::mkdir(Part().c_str(), 0700) == 0 && ::chdir(Part().c_str()) == 0;
    }
    ~DeepFolder()
    {
        // What a test left in the deepest folder goes with it.
        for (int depth = m_levels; depth > 0; --depth)
        {
            if (::chdir(m_root.c_str()) != 0)
                break;
            for (int i = 1; i < depth; ++i)
                if (::chdir(Part().c_str()) != 0)
                    break;
            std::error_code ignored;
            std::filesystem::remove_all(Part(), ignored);
        }
        if (::chdir(m_back.c_str()) != 0)
            std::abort();
        ::rmdir(m_root.c_str());
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    bool Ok() const { return m_bOk; }
    const std::string& Root() const { return m_root; }
    static std::string Part() { return std::string(250, 'd'); }

private:
    int m_levels;
    std::string m_back;
    std::string m_root;
    bool m_bOk = false;
};
