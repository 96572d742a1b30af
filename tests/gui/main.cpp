// Test program of the window program: real widgets on Qt's offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Qt takes the process locale from the environment; every number the program shows or
    // reads is in the "C" locale, exactly as the program itself arranges it.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
