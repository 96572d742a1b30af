/*
 * Produces the document's table report as text without a window, for the command line.
 * RunReportCommand loads or creates the document, and HeadlessTableReport brings its table up to
 * date before building the report, since the columns must exist and be computed first.
 */
#include "app/HeadlessReport.h"

#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "platform/Archive.h"
#include "tlmath/Units.h"
#include "views/Report.h"

#include <ostream>

namespace
{
// The table bar fills its ten value fields from the last to the first.
constexpr int TABLE_BAR_FIELDS = 10;
} // namespace

std::string HeadlessTableReport(CKivraDoc& doc)
{
    IndependentVariable& entry = doc.GetCurrentEntry();
    Ballistics& b = doc.GetBallistics();
    for (int i = TABLE_BAR_FIELDS - 1; i >= 0; --i)
        entry.GetColumnValue(i);
    // A negative fixed range means there is none; zero counts as a range and is evaluated.
    if (entry.GetFixedRange() >= 0)
        b.CalcAtRange(Units::YardsToMetres(entry.GetFixedRange()));
    for (int c = 0; c < entry.GetColumnCount(); ++c)
        entry.ComputeColumn(b, c);

    std::string report;
    BuildReport(doc, report);
    std::string text;
    text.reserve(report.size() + 1);
    for (std::size_t i = 0; i < report.size(); ++i)
    {
        // Drops a carriage return only when a line feed follows, so "a\r\nb" becomes "a\nb" while
        // a lone "\r" is kept.
        if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n')
            continue;
        text += report[i];
    }
    text += '\n';
    return text;
}

int RunReportCommand(const char* szPath, std::ostream& out, std::ostream& err)
{
    // Declared before the document, which is built on it, so that it is destroyed after it.
    IndependentVariableList list;
    CKivraDoc doc(list);
    if (!szPath)
        doc.OnNewDocument();
    else
    {
        try
        {
            Archive ar = Archive::FromFile(szPath);
            if (LoadDocument(doc, ar) == DocumentLoad::NewerVersion)
            {
                err << "Unable to read this version of file.\n";
                return 1;
            }
        }
        catch (const ArchiveError& e)
        {
            err << "kivra: cannot read the document " << szPath << ": " << e.what() << "\n";
            return 1;
        }
    }
    out << HeadlessTableReport(doc);
    out.flush();
    // The flush comes first so that a write error in buffered output still shows in the exit code.
    return out ? 0 : 1;
}
