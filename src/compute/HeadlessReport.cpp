/*
 * Builds the text report of a document's table for a command run without a display. A document is
 * opened or created, the settings, drag model and units are applied, the table is computed on a
 * worker pool, and the text is then built from the document and its line ends converted. A failed
 * load or setting is explained on the error stream and ends the command with exit code 1.
 */
#include "compute/HeadlessReport.h"

#include "compute/EntryJob.h"
#include "compute/WorkerPool.h"

#include "document/CommandSettings.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "platform/Archive.h"
#include "views/Report.h"

#include <ostream>

std::string HeadlessTableReport(CKivraDoc& doc)
{
    // The table bar, when it shows its ten value fields, gives the entry its columns.
    doc.CreateTableColumns();
    {
        // The columns in parallel, one worker per core: the same bits as one after the other.
        WorkerPool pool;
        PrepareTableOn(doc, pool);
    }
    std::string report;
    BuildReport(doc, report);
    std::string text;
    text.reserve(report.size() + 1);
    for (std::size_t i = 0; i < report.size(); ++i)
    {
        // Drops the '\r' of a pair only: "a\r\nb" becomes "a\nb", while a '\r' on its own or at
        // the very end is kept.
        if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n')
            continue;
        text += report[i];
    }
    text += '\n';
    return text;
}

bool OpenReportDocument(const char* szPath, CKivraDoc& doc, std::ostream& err)
{
    if (!szPath)
    {
        doc.OnNewDocument();
        return true;
    }
    try
    {
        Archive ar = Archive::FromFile(szPath);
        if (LoadDocument(doc, ar) == DocumentLoad::NewerVersion)
        {
            err << "Unable to read this version of file.\n";
            return false;
        }
    }
    catch (const ArchiveError& e)
    {
        err << "kivra: cannot read the document " << szPath << ": " << e.what() << "\n";
        return false;
    }
    return true;
}

bool PrepareReportDocument(const char* szPath, CKivraDoc& doc, std::ostream& err,
                           std::optional<DragModel> drag, UnitSystem units,
                           const std::vector<std::string>& settings)
{
    if (!OpenReportDocument(szPath, doc, err))
        return false;
    std::string error;
    // Applied after loading, so that the given values replace those the document came with.
    if (!ApplySettings(doc, settings, drag, error))
    {
        err << "kivra: " << error << "\n";
        return false;
    }
    doc.SetShownUnits(units);
    return true;
}

int RunReportCommand(const char* szPath, std::ostream& out, std::ostream& err,
                     std::optional<DragModel> drag, UnitSystem units,
                     const std::vector<std::string>& settings)
{
    IndependentVariableList list;
    CKivraDoc doc(list);
    if (!PrepareReportDocument(szPath, doc, err, drag, units, settings))
        return 1;
    out << HeadlessTableReport(doc);
    out.flush();
    // Tested after the flush, so a write that fails only then also gives exit code 1.
    return out ? 0 : 1;
}
