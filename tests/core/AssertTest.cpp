/*
 * Checks that a failing TL_ASSERT records its expression, bare file name and line, then lets the
 * function continue: Checked(-2) still returns -4.
 */
#include "support/AssertCapture.h"

#include <gtest/gtest.h>

namespace
{
int Checked(int x)
{
    TL_ASSERT(x > 0);
    return x * 2;
}
} // namespace

TEST(Assert, ReportsExpressionFileAndLineAndContinues)
{
    AssertCapture capture;
    EXPECT_EQ(Checked(3), 6);
    EXPECT_TRUE(capture.reports.empty());
    EXPECT_EQ(Checked(-2), -4);
    ASSERT_EQ(capture.reports.size(), 1u);
    EXPECT_EQ(capture.reports[0].expression, "x > 0");
    EXPECT_EQ(capture.reports[0].file, "AssertTest.cpp");
    EXPECT_GT(capture.reports[0].line, 0);
}
