/*
 * Hands a failed assertion to the installed handler, or prints it to stderr when there is none.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace tl
{
namespace
{
AssertHandler& Handler()
{
    // Constructed on first use, so an assertion during static initialisation finds it ready.
    static AssertHandler handler;
    return handler;
}

const char* BaseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
} // namespace

void ReportAssert(const char* expression, const char* file, int line)
{
    AssertReport report{expression, BaseName(file), line};
    if (Handler())
        Handler()(report);
    else
        std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression,
                     report.file.c_str(), line);
}

AssertHandler SetAssertHandler(AssertHandler handler)
{
    // Returning the previous handler lets a caller restore it later.
    return std::exchange(Handler(), std::move(handler));
}
} // namespace tl
