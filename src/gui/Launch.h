#pragma once
// The start of the window program: the toolkit's application object with the program's
// names and the "C" notation for numbers, then either the windows (files opened from the
// desktop go to a program that already runs) or a printing or picture command on the
// offscreen platform.

#include "gui/CommandLine.h"

// A display to open windows on (or a platform chosen by QT_QPA_PLATFORM).
bool HasDisplay();
// Runs the window program for cmd (open, print, export); returns the exit code.
int RunWindowProgram(int argc, char** argv, const CommandLine& cmd);
