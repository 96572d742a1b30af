#pragma once
// The plain-text report of the table mode, which Edit > Copy places on the clipboard: the
// records, the table of the current independent variable, the
// constants and the record notes. Lines end with "\r\n"; there is no final line break.
// The table covers the columns the table bar shows.

#include <string>

class CKivraDoc;

// The first line, "Halvex Data Created: " and the local time in the C library's "%c" form;
// empty when the time cannot be had or formatted.
std::string ReportCreatedLine();

// Computes what the current entry's table misses and appends the report to strReport, with
// the current time in its first line.
void BuildReport(CKivraDoc& doc, std::string& strReport);
// The same with a given first line (reproducible output).
void BuildReport(CKivraDoc& doc, std::string& strReport, const std::string& strCreatedLine);
// The report of the table as the document holds it (BuildReport computes what it misses
// first); a cell or constant not computed is blank.
void FormatReport(const CKivraDoc& doc, std::string& strReport, const std::string& strCreatedLine);
