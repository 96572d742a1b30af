/*
 * Construction installs an assert handler that appends each report to a public vector, and
 * destruction puts the previous handler back, so nested captures must end in reverse order.
 */
#pragma once
// Collects the failed checks reported while it lives.

#include "platform/Assert.h"

#include <string>
#include <vector>

class AssertCapture
{
public:
    AssertCapture()
    {
        m_previous =
            tl::SetAssertHandler([this](const tl::AssertReport& r) { reports.push_back(r); });
    }
    ~AssertCapture() { tl::SetAssertHandler(m_previous); }
    // The installed handler holds this object's address, which a copy would not share.
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;

    std::vector<std::string> Expressions() const
    {
        std::vector<std::string> out;
        for (const auto& r : reports)
            out.push_back(r.expression);
        return out;
    }

    std::vector<tl::AssertReport> reports;

private:
    tl::AssertHandler m_previous;
};
