/*
 * Control bytes turn into question marks, while tabs, line feeds, CR LF pairs and the byte 0xE9
 * pass through.
 */
#include "platform/PrintableText.h"

#include <gtest/gtest.h>

TEST(PrintableText, ControlCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(PrintableText("Range\t100\r\nDrop\n"), "Range\t100\r\nDrop\n");
    EXPECT_EQ(PrintableText("\x1b]0;owned\x07name\x1b[2J"), "?]0;owned?name?[2J");
    // The explicit length of 8 keeps the text going past its embedded zero byte; a CR without LF
    // is replaced.
    EXPECT_EQ(PrintableText(std::string("a\0b\rc\x7f\x9b\xe9", 8)), "a?b?c??\xe9");
}
