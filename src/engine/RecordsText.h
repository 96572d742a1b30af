#pragma once
// Names and notes of the records live in fixed, zero-terminated buffers, so that copying a
// record (and a Ballistics object holding three) never allocates. The sizes are those of the
// archive's text fields: 40 characters of name and 80 of notes, plus the terminator.

#include <cstddef>

namespace RecordText
{
inline constexpr std::size_t NAME_SIZE = 41;
inline constexpr std::size_t NOTES_SIZE = 81;

inline constexpr const char* DEFAULT_NAME = "Default";
inline constexpr const char* DEFAULT_NOTES = "";

// Removes leading spaces, tabs, carriage returns and line feeds by shifting the text left and
// trailing ones by overwriting them with terminators.
void Trim(char* text);

// Stores src (fallback when src is null) into the buffer dst of size bytes: trimmed, cut to
// size - 1 characters, always terminated.
void Assign(char* dst, std::size_t size, const char* src, const char* fallback);

// Compares with ASCII letters folded to lower case; <0, 0, >0 like strcmp.
int CompareNoCase(const char* a, const char* b);
} // namespace RecordText
