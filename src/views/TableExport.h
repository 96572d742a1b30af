#pragma once
// The table and the graph's points as records a spreadsheet reads: one row per column value
// or point, one column per quantity (the independent one first), the quantities' names with
// their units in the first row, and the values as the table shows them, in the "C" notation.
// Comma-separated text follows RFC 4180 (fields quoted where they must be, lines ending with
// "\r\n"); tab-separated text ("text/tab-separated-values") has no quoting and ends its lines
// with "\n", a tab or line break inside a field becoming a blank.

#include <string>

class CKivraDoc;

enum class RecordSeparator
{
    Comma,
    Tab
};

// The current entry's table as the document holds it (PrepareTable computes what it misses);
// a cell not computed or of a failed column is empty, and so are all the cells when the
// entry's fixed range cannot be reached.
std::string TableRecords(const CKivraDoc& doc, RecordSeparator separator);
// The current entry's graph points as the document holds them (PrepareGraph), converted to
// the entry's units and written with each quantity's format; a point not computed or failed
// has empty cells.
std::string GraphRecords(const CKivraDoc& doc, RecordSeparator separator);

// One field of comma-separated text: quoted, with its quotes doubled, when it holds a comma,
// a quote, a carriage return or a line feed (RFC 4180), else unchanged.
std::string CsvField(const std::string& text);
