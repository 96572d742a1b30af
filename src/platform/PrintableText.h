#pragma once
// Text that leaves the program for a terminal or another program (standard output, the
// clipboard) holds no control characters besides line feeds and tabs: a record name from a
// file must not move the cursor, retitle the terminal or clear the screen.

#include <string>
#include <string_view>

// The text with every control character (the C0 range, DEL, and the C1 range of the 8-bit
// code page of the records) replaced by '?', except tabs, line feeds, and carriage returns
// directly before a line feed.
std::string PrintableText(std::string_view text);
