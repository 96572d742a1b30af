/*
 * Computes a document's table or graph points without a display and writes them to a file as
 * comma-separated text. The command loads and configures the document first, then formats the
 * whole text in memory, and only then touches the output file.
 */
#include "compute/HeadlessCsv.h"

#include "document/CommandSettings.h"

#include "compute/EntryJob.h"
#include "compute/HeadlessReport.h"
#include "compute/WorkerPool.h"

#include "document/KivraDoc.h"
#include "platform/Archive.h"
#include "views/TableExport.h"

#include <ostream>

std::string HeadlessRecords(CKivraDoc& doc, bool bGraph)
{
    WorkerPool pool;
    if (bGraph)
    {
        PrepareGraphOn(doc, pool);
        return GraphRecords(doc, RecordSeparator::Comma);
    }
    // The table bar, when it shows its ten value fields, gives the entry its columns.
    doc.CreateTableColumns();
    // Planned from the entry's columns as they stand, so this has to follow their creation.
    PrepareTableOn(doc, pool);
    return TableRecords(doc, RecordSeparator::Comma);
}

int RunCsvCommand(const char* szPath, const std::string& outPath, std::ostream& err,
                  std::optional<ViewMode> mode, std::optional<DragModel> drag, UnitSystem units,
                  const std::vector<std::string>& settings)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    // Returning here leaves an existing output file as it was.
    if (!PrepareReportDocument(szPath, doc, err, drag, units, settings))
        return 1;
    const std::string text =
        HeadlessRecords(doc, mode.value_or(doc.GetViewMode()) == ViewMode::Graph);
    try
    {
        WriteFileAtomic(outPath, text.data(), text.size());
    }
    catch (const ArchiveError& e)
    {
        err << "kivra: cannot write " << outPath << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
