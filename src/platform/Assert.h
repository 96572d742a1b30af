#pragma once
// Precondition checks of the maths library. A failed check reports the expression text, the
// source file and the line, then execution goes on: a check never changes a result.

#include <functional>
#include <string>

namespace tl
{
struct AssertReport
{
    std::string expression;
    std::string file; // source file name without its folder
    int line = 0;
};

using AssertHandler = std::function<void(const AssertReport&)>;

// Reports a failed check: to standard error, or to the handler installed for tests.
void ReportAssert(const char* expression, const char* file, int line);

// Installs a handler (tests capture the reports with it); returns the previous one. An empty
// handler restores the default, which writes to standard error.
AssertHandler SetAssertHandler(AssertHandler handler);
} // namespace tl

#define TL_ASSERT(expr)                                                                            \
    do                                                                                             \
    {                                                                                              \
        if (!(expr))                                                                               \
            ::tl::ReportAssert(#expr, __FILE__, __LINE__);                                         \
    } while (0)

// Reports with a given text, for checks whose text differs from the code that tests them.
#define TL_ASSERT_TEXT(cond, text)                                                                 \
    do                                                                                             \
    {                                                                                              \
        if (!(cond))                                                                               \
            ::tl::ReportAssert(text, __FILE__, __LINE__);                                          \
    } while (0)
