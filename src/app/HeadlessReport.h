#pragma once
// `kivra --report [FILE]`: the text report of the table mode on standard output, without a
// display. It is what Edit > Copy places on the clipboard right after the document's table
// has been drawn once.

#include <iosfwd>
#include <string>

class CKivraDoc;

// Draws the table once as the program does, without drawing: the table bar's show creates
// columns 0 to 9 of the current entry, the view evaluates the entry's fixed range when it has
// one and computes the columns in order; then the report is built. Lines end with "\n",
// the last one included.
std::string HeadlessTableReport(CKivraDoc& doc);

// Opens szPath as the program would (no path: a new document with the default records) and
// writes its report to out. Failures go to err; returns the process exit code.
int RunReportCommand(const char* szPath, std::ostream& out, std::ostream& err);
