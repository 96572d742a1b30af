#pragma once
// `kivra --list-records`: the three record lists as the program loads them at start-up, with
// the folders they come from, on standard output and without a display. It shows a user
// where the program looks for its files and whether the factory lists were found.

#include <iosfwd>

class Folders;

// Loads the lists from the folders as the data store does at start-up and writes the folders
// and, per list, its counts and one line per record ("factory" or "user", then the name).
// Returns the process exit code.
int RunListRecordsCommand(const Folders& folders, std::ostream& out, std::ostream& err);
