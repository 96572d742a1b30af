#include "document/DocumentFile.h"

#include "document/DocumentExtensions.h"
#include "document/KivraDoc.h"
#include "platform/Ui.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

namespace
{
// Highest version this program reads. A document with the zone model is written as version 4;
// one with a drag-table model as version 5, which is version 4 with the model's number after
// the records; one that holds a value of the extension block as version 6, which is version 5
// followed by the block.
constexpr std::uint32_t NEWEST_VERSION = KIVRA_EXTENDED_FILE_VERSION;
constexpr std::uint32_t DRAG_VERSION = KIVRA_DRAG_FILE_VERSION;
constexpr std::uint32_t EXTENDED_VERSION = KIVRA_EXTENDED_FILE_VERSION;
// A header beyond this version was written by no program of this kind, however much later:
// the file is something else.
constexpr std::uint32_t LATEST_PLAUSIBLE_VERSION = 255;

// A version-5 document on the G7 table flew its one BC there: read, it is the cartridge's G7
// BC as well. A G7 document whose G7 BC is its BC (ICAO reference) is so written back.
bool FliesItsBCOnG7(const Ballistics& b)
{
    const Cartridge& c = b.GetCartridge();
    return b.GetDragModel() == DragModel::G7 && c.GetBC7() == c.GetBC() &&
           c.GetBC7Reference() == air::ReferenceAir::Icao;
}

std::uint32_t VersionFor(const DocumentState& doc)
{
    if (UsesExtensions(doc, doc.ballistics))
    {
        if (!FliesItsBCOnG7(doc.ballistics))
            return EXTENDED_VERSION;
        Ballistics implicit = doc.ballistics;
        Cartridge c = implicit.GetCartridge();
        c.SetBC7(0);
        implicit.SetCartridge(c);
        if (UsesExtensions(doc, implicit))
            return EXTENDED_VERSION;
    }
    return doc.ballistics.GetDragModel() == DragModel::Zone ? KIVRA_FILE_VERSION : DRAG_VERSION;
}

// The target block keeps angles in MOA and lengths in yards and inches.
using namespace Units;

// A count from the file, held within [lo, hi].
int ClampCount(std::uint32_t value, int lo, int hi)
{
    return static_cast<int>(std::clamp<std::uint32_t>(value, static_cast<std::uint32_t>(lo),
                                                      static_cast<std::uint32_t>(hi)));
}

void StoreTarget(const TargetSettings& t, const TargetShots& shots, Archive& ar)
{
    // The file order differs from the order in memory: autoHold before shape, the tracer
    // increment before its start and stop.
    ar.WriteFlag(t.m_bAutoHold);
    ar.WriteU32(static_cast<std::uint32_t>(t.m_iShape));
    ar.WriteU32(static_cast<std::uint32_t>(t.m_iHitRule));
    ar.WriteU32(static_cast<std::uint32_t>(t.m_iPerspective));
    ar.WriteF64(t.m_fileNumbers.aimWindage.Written(t.m_dAimWindage, RadiansToMoa));
    ar.WriteF64(t.m_fileNumbers.aimElevation.Written(t.m_dAimElevation, RadiansToMoa));
    ar.WriteF64(t.m_fileNumbers.targetRange.Written(t.m_dTargetRange, MetresToYards));
    ar.WriteF64(t.m_fileNumbers.windageSetting.Written(t.m_dWindageSetting, RadiansToMoa));
    ar.WriteF64(t.m_fileNumbers.targetHeight.Written(t.m_dTargetHeight, MetresToInches));
    ar.WriteF64(t.m_fileNumbers.targetWidth.Written(t.m_dTargetWidth, MetresToInches));
    ar.WriteF64(shots.m_dHitPercent);
    ar.WriteU32(static_cast<std::uint32_t>(t.m_iShotCount));
    ar.WriteU32(static_cast<std::uint32_t>(t.m_iTracerStyle));
    ar.WriteFlag(t.m_bTracerEnabled);
    ar.WriteFlag(t.m_bStopAtTarget);
    ar.WriteFlag(t.m_bAutoIncrement);
    ar.WriteF64(t.m_fileNumbers.tracerIncrement.Written(t.m_dTracerIncrement, MetresToYards));
    ar.WriteF64(t.m_fileNumbers.tracerStart.Written(t.m_dTracerStart, MetresToYards));
    ar.WriteF64(t.m_fileNumbers.tracerStop.Written(t.m_dTracerStop, MetresToYards));
    ar.WriteFlag(t.m_bManual);
    ar.WriteU32(t.m_ulSeed);
}

void LoadTarget(TargetSettings& t, TargetShots& shots, std::uint32_t version, Archive& ar)
{
    if (version < 2)
        return;
    t.m_bAutoHold = ar.ReadFlag();
    t.m_iShape = static_cast<int>(ar.ReadU32());
    t.m_iHitRule = static_cast<int>(ar.ReadU32());
    t.m_iPerspective = static_cast<int>(ar.ReadU32());
    t.m_dAimWindage = t.m_fileNumbers.aimWindage.Read(ar.ReadF64(), MoaToRadians);
    t.m_dAimElevation = t.m_fileNumbers.aimElevation.Read(ar.ReadF64(), MoaToRadians);
    t.m_dTargetRange = t.m_fileNumbers.targetRange.Read(ar.ReadF64(), YardsToMetres);
    t.m_dWindageSetting = t.m_fileNumbers.windageSetting.Read(ar.ReadF64(), MoaToRadians);
    t.m_dTargetHeight = t.m_fileNumbers.targetHeight.Read(ar.ReadF64(), InchesToMetres);
    t.m_dTargetWidth = t.m_fileNumbers.targetWidth.Read(ar.ReadF64(), InchesToMetres);
    shots.m_dHitPercent = ar.ReadF64();
    // The target bar takes 1 to 10000 shots; a damaged count must not size the impacts.
    ResizeShots(t, shots, ClampCount(ar.ReadU32(), MIN_FILE_SHOT_COUNT, MAX_FILE_SHOT_COUNT));
    if (version >= 3)
    {
        t.m_iTracerStyle = static_cast<int>(ar.ReadU32());
        t.m_bTracerEnabled = ar.ReadFlag();
        t.m_bStopAtTarget = ar.ReadFlag();
        t.m_bAutoIncrement = ar.ReadFlag();
        t.m_dTracerIncrement = t.m_fileNumbers.tracerIncrement.Read(ar.ReadF64(), YardsToMetres);
        t.m_dTracerStart = t.m_fileNumbers.tracerStart.Read(ar.ReadF64(), YardsToMetres);
        t.m_dTracerStop = t.m_fileNumbers.tracerStop.Read(ar.ReadF64(), YardsToMetres);
    }
    if (version >= 4)
    {
        t.m_bManual = ar.ReadFlag();
        t.m_ulSeed = ar.ReadU32();
    }
}

void StoreEntry(const IndependentVariable& entry, Archive& ar)
{
    ar.WriteF64(entry.GetFixedRange());
    ar.WriteF64(entry.GetGraphFrom());
    ar.WriteF64(entry.GetGraphTo());
    ar.WriteU32(static_cast<std::uint32_t>(entry.GetGraphPoints()));
    const int m = entry.GetColumnCount();
    ar.WriteU32(static_cast<std::uint32_t>(m));
    for (int c = m - 1; c >= 0; --c)
        ar.WriteF64(entry.ColumnValueAt(c));
}

void LoadEntry(IndependentVariable& entry, std::uint32_t version, Archive& ar)
{
    entry.SetFixedRange(ar.ReadF64());
    if (version >= 3)
    {
        const double from = ar.ReadF64();
        const double to = ar.ReadF64();
        const std::uint32_t points = ar.ReadU32();
        entry.SetGraphFrom(from);
        entry.SetGraphTo(to);
        // Re-spacing divides by points - 1; the graph bar never stores fewer than 2 or more
        // than 100.
        entry.SetGraphPoints(ClampCount(points, MIN_GRAPH_POINTS, MAX_GRAPH_POINTS));
    }
    const std::uint32_t m = ar.ReadU32();
    // Every column takes 8 bytes of the file: a count that the rest of the file cannot hold
    // is damage, not a reason to allocate.
    ar.RequireRemaining(m, 8);
    // Stored last column first: the first value read creates all m columns.
    for (std::uint32_t k = 1; k <= m; ++k)
        entry.SetColumnValue(static_cast<int>(m - k), ar.ReadF64());
}
} // namespace

void StoreDocument(CKivraDoc& doc, Archive& ar)
{
    if (!ar.IsStoring())
        throw ArchiveError("Attempted to write to an archive opened for loading.");
    const DocumentState& state = doc.State();
    const DragModel model = doc.GetDragModel();
    const std::uint32_t version = VersionFor(state);
    ar.WriteU32(version * 2);
    ar.WriteU32(static_cast<std::uint32_t>(ViewModeCode(state.viewMode)));
    StoreTarget(state.target, state.shots, ar);
    ar.WriteU32(static_cast<std::uint32_t>(state.iCurrent));
    for (int k = state.EntryCount() - 1; k >= 0; --k)
        StoreEntry(state.Entry(k), ar);
    // The records are written in the file's version; the document's engine stays as it is.
    Ballistics ballistics = state.ballistics;
    ballistics.SetVersion(version);
    ballistics.Serialize(ar);
    if (version >= DRAG_VERSION)
        ar.WriteU32(static_cast<std::uint32_t>(model));
    if (version >= EXTENDED_VERSION)
        StoreExtensions(state, ballistics, ar);
    doc.SetFileVersion(static_cast<int>(version));
}

DocumentLoad LoadDocument(CKivraDoc& doc, Archive& ar)
{
    // Every number a document holds is finite; one that is not is damage.
    ar.RefuseNonFinite();
    const std::uint32_t header = ar.ReadU32();
    const std::uint32_t version = header >> 1;
    if (version > LATEST_PLAUSIBLE_VERSION)
        throw NotADocumentError("The file is not a Kivra document.");
    if (version > NEWEST_VERSION)
        return DocumentLoad::NewerVersion;

    // The file is read into a copy of the document's state, which replaces it once the whole
    // file has been read: a damaged file leaves the document as it was.
    DocumentState state = doc.State();
    // A code that names no mode (a damaged file) leaves the document's mode.
    if (version < 2)
        state.viewMode = *ViewModeFromCode(header & 1);
    else
    {
        if (const std::optional<ViewMode> mode = ViewModeFromCode(ar.ReadU32()))
            state.viewMode = *mode;
        LoadTarget(state.target, state.shots, version, ar);
        MarkShotsDirty(state.target, state.shots);
    }

    // An entry outside the list (a damaged file) leaves the document's current one.
    const std::uint32_t current = ar.ReadU32();
    if (current < static_cast<std::uint32_t>(state.EntryCount()))
        state.iCurrent = static_cast<int>(current);
    for (int k = state.EntryCount() - 1; k >= 0; --k)
    {
        IndependentVariable& entry = state.Entry(k);
        if (static_cast<std::uint32_t>(entry.GetSinceVersion()) <= version)
            LoadEntry(entry, version, ar);
    }

    Ballistics& ballistics = state.ballistics;
    ballistics.SetVersion(version);
    ballistics.Serialize(ar);
    if (version >= DRAG_VERSION)
    {
        DragModel model = DragModel::Zone;
        if (!DragModelFromNumber(ar.ReadU32(), model))
            throw ArchiveError("The file names an unknown drag model.");
        ballistics.SetDragModel(model);
        if (version < EXTENDED_VERSION && model == DragModel::G7)
        {
            Cartridge c = ballistics.GetCartridge();
            c.SetBC7(c.GetBC());
            ballistics.SetCartridge(c);
        }
    }
    if (version >= EXTENDED_VERSION)
        LoadExtensions(state, ar);
    // The sight angle in use with a zero range is solved, not read.
    ballistics.ApplyZeroRange();
    // The data ends where the last field of its version ends: bytes beyond it mean the file
    // was read with the wrong layout (a damaged header or count).
    ar.RequireEnd();
    state.FollowRows();
    const int iFileVersion = static_cast<int>(VersionFor(state));
    doc.ReplaceState(std::move(state));
    doc.SetFileVersion(iFileVersion);
    return DocumentLoad::Loaded;
}

bool ReadDocument(CKivraDoc& doc, Archive& ar, Ui& ui)
{
    if (LoadDocument(doc, ar) == DocumentLoad::Loaded)
        return true;
    ui.Message("Unable to read this version of file.");
    return false;
}

void WriteDocument(CKivraDoc& doc, Archive& ar)
{
    StoreDocument(doc, ar);
}

bool LoadDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui)
{
    Archive ar;
    try
    {
        ar = Archive::FromFile(path);
    }
    catch (const ArchiveError& error)
    {
        ui.Message(error.what());
        return false;
    }
    try
    {
        if (!ReadDocument(doc, ar, ui))
            return false;
    }
    catch (const NotADocumentError&)
    {
        ui.Message("Unable to read " + path + ": the file is not a Kivra document.");
        return false;
    }
    catch (const ArchiveError&)
    {
        ui.Message("Unable to read " + path + ": the file is damaged or incomplete.");
        return false;
    }
    catch (const std::bad_alloc&)
    {
        ui.Message("Unable to read " + path + ": not enough memory.");
        return false;
    }
    doc.SetModifiedFlag(false);
    return true;
}

bool SaveDocumentFile(CKivraDoc& doc, const std::string& path, Ui& ui)
{
    Archive ar;
    StoreDocument(doc, ar);
    try
    {
        ar.SaveToFile(path);
    }
    catch (const ArchiveError& error)
    {
        ui.Message(error.what());
        return false;
    }
    return true;
}
