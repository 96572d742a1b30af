/*
 * Writes the current entry's table or graph points as text records. Both exporters emit a head
 * record, then one record per shown column or graph point, collecting the fields in a vector that
 * AppendRecord joins, so separators and escaping are applied in one place. A value that cannot be
 * shown becomes an empty field instead of being dropped, which keeps every record as long as the
 * head and its values under the right names.
 */
#include "views/TableExport.h"

#include "document/KivraDoc.h"
#include "document/VariableUnits.h"

#include <vector>

namespace
{
std::string TsvField(std::string text)
{
    for (char& c : text)
    {
        // Replaced one for one, so a "\r\n" inside a field becomes two blanks.
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

// Appends one record of fields in the separator's notation.
void AppendRecord(std::string& out, const std::vector<std::string>& fields,
                  RecordSeparator separator)
{
    const bool bComma = separator == RecordSeparator::Comma;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            out += bComma ? ',' : '\t';
        out += bComma ? CsvField(fields[i]) : TsvField(fields[i]);
    }
    out += bComma ? "\r\n" : "\n";
}

// The first record: the independent quantity and the dependents, named in the entry's units.
std::vector<std::string> HeadFields(const IndependentVariable& entry)
{
    std::vector<std::string> fields{EntryName(entry)};
    for (int k = 0; k < entry.DependentCount(); ++k)
        fields.emplace_back(DependentName(entry, k));
    return fields;
}
} // namespace

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
    {
        // A quote is written twice: 5" plate comes out as "5"" plate".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string TableRecords(const CKivraDoc& doc, RecordSeparator separator)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    const std::optional<EntrySummary>& summary = entry.TableSummary();
    // The failure flag counts only with a fixed range of 0 or more; a negative or NaN range leaves
    // the cells as they are.
    const bool bUnreachable = entry.GetFixedRange() >= 0 && summary && summary->m_bFixedRangeFailed;
    std::string out;
    AppendRecord(out, HeadFields(entry), separator);
    for (int c = 0; c < entry.ShownColumnCount(); ++c)
    {
        char text[VARIABLE_TEXT_SIZE];
        entry.FormatColumnValue(c, text, sizeof text);
        std::vector<std::string> fields{text};
        const TableColumn& column = entry.Column(c);
        for (int k = 0; k < entry.DependentCount(); ++k)
        {
            const auto i = static_cast<std::size_t>(k);
            // The size test must precede the indexing, as a column may hold fewer cells than there
            // are dependents.
            const bool bShown = !bUnreachable && i < column.m_cells.size() && column.m_cells[i];
            fields.push_back(bShown ? *column.m_cells[i] : std::string());
        }
        AppendRecord(out, fields, separator);
    }
    return out;
}

std::string GraphRecords(const CKivraDoc& doc, RecordSeparator separator)
{
    const IndependentVariable& entry = doc.GetCurrentEntry();
    const UnitSystem units = entry.TextUnits();
    std::string out;
    AppendRecord(out, HeadFields(entry), separator);
    for (int i = 0; i < entry.GetGraphPoints(); ++i)
    {
        const GraphPoint& point = entry.Point(i);
        // The independent value is written even for a failed point, whose record then holds it
        // followed by empty fields.
        std::vector<std::string> fields{FormatShown(entry, entry.GetGraphX(i), units)};
        for (int k = 0; k < entry.DependentCount(); ++k)
        {
            const auto j = static_cast<std::size_t>(k);
            const bool bShown =
                !point.m_error && j < point.m_values.size() && point.m_values[j] != NOT_COMPUTED;
            fields.push_back(bShown ? FormatShown(static_cast<VariableId>(entry.DependentId(k)),
                                                  point.m_values[j], units)
                                    : std::string());
        }
        AppendRecord(out, fields, separator);
    }
    return out;
}
