#include "document/DocumentExtensions.h"

#include "document/DocumentState.h"
#include "engine/DragArchive.h"
#include "engine/RecordKeys.h"
#include "platform/Archive.h"

#include <cstdint>
#include <span>
#include <vector>

namespace
{
// A field of the document itself (not a record value) in the extension block. Tags by range,
// as engine/RecordKeys.h lists them: 1-99 air, wind, BCs and zero; 100-199 spin and the
// earth's rotation; 200-299 drag curves, banded BCs and powder temperature; 300-399 clicks,
// the dope card and the moving target. A tag once used keeps its meaning for ever.
struct DocumentField
{
    std::uint16_t uTag;
    bool (*used)(const DocumentState&);
    void (*store)(const DocumentState&, Archive&);
    // Reads the field from an archive that holds exactly its bytes.
    void (*load)(DocumentState&, Archive&);
};

const Cartridge& CartridgeOf(const DocumentState& doc)
{
    return doc.ballistics.GetCartridge();
}

// Reads a field into a copy of the document's cartridge, which takes it once it is read whole.
template <void (*Load)(Cartridge&, Archive&)>
void LoadIntoCartridge(DocumentState& doc, Archive& ar)
{
    Cartridge c = CartridgeOf(doc);
    Load(c, ar);
    doc.ballistics.SetCartridge(c);
}

// The cartridge's drag data beyond its single BCs (engine/DragArchive.h has the layouts): its
// BC schedule and a copy of the measured curve it flies, so that the document flies the same
// on a machine whose list of curves lacks it, or the name of a curve it names but lacks.
const DocumentField kDocumentFields[] = {
    {210, [](const DocumentState& doc) { return CartridgeOf(doc).HasBCScheduleValues(); },
     [](const DocumentState& doc, Archive& ar) { StoreBCSchedule(CartridgeOf(doc), ar); },
     LoadIntoCartridge<LoadBCSchedule>},
    {211, [](const DocumentState& doc) { return CartridgeOf(doc).GetDragCurve() != nullptr; },
     [](const DocumentState& doc, Archive& ar) { StoreDragCurve(CartridgeOf(doc), ar); },
     LoadIntoCartridge<LoadDragCurve>},
    // The name of a curve the cartridge names without holding it (its list of curves lacked
    // it): 41 bytes, as the record blocks keep names.
    {212,
     [](const DocumentState& doc)
     { return !CartridgeOf(doc).GetDragCurve() && *CartridgeOf(doc).GetDragCurveName(); },
     [](const DocumentState& doc, Archive& ar) { StoreDragCurveName(CartridgeOf(doc), ar); },
     LoadIntoCartridge<LoadDragCurveName>},
};

// The record values with a tag, for one record kind: Get reads the record from the engine,
// Put sets it back.
template <class Record, class Get, class Put> struct RecordTags
{
    std::span<const keys::Field<Record>> fields;
    Get get;
    Put put;

    bool Used(const Ballistics& b) const
    {
        for (const keys::Field<Record>& f : fields)
            if (f.uTag != 0 && !keys::IsDefault(f, get(b)))
                return true;
        return false;
    }
    void Store(const Ballistics& b, Archive& ar) const
    {
        for (const keys::Field<Record>& f : fields)
            if (f.uTag != 0 && !keys::IsDefault(f, get(b)))
            {
                ar.WriteU16(f.uTag);
                ar.WriteU32(8);
                ar.WriteF64(f.get(get(b)));
            }
    }
    // True when the tag is one of this kind's; the value goes into the record.
    bool Load(Ballistics& b, std::uint16_t tag, Archive& field) const
    {
        for (const keys::Field<Record>& f : fields)
            if (f.uTag == tag)
            {
                const double value = field.ReadF64();
                if (!keys::IsChoice(f, f.toFile(value)))
                    throw ArchiveError("The file names an unknown choice of a value.");
                if (!keys::IsPossible(f, value))
                    throw ArchiveError("The file holds a temperature below absolute zero.");
                Record r = get(b);
                f.set(r, value);
                put(b, r);
                return true;
            }
        return false;
    }
};

template <class Record, class Get, class Put>
RecordTags<Record, Get, Put> Tags(std::span<const keys::Field<Record>> fields, Get get, Put put)
{
    return {fields, get, put};
}

// Calls fn with the tags of each record kind.
template <class Fn> void ForEachRecord(Fn fn)
{
    fn(Tags(
        keys::FirearmFields(), [](const Ballistics& b) -> const Firearm& { return b.GetFirearm(); },
        [](Ballistics& b, const Firearm& r) { b.SetFirearm(r); }));
    fn(Tags(
        keys::CartridgeFields(),
        [](const Ballistics& b) -> const Cartridge& { return b.GetCartridge(); },
        [](Ballistics& b, const Cartridge& r) { b.SetCartridge(r); }));
    fn(Tags(
        keys::ConditionsFields(),
        [](const Ballistics& b) -> const Conditions& { return b.GetConditions(); },
        [](Ballistics& b, const Conditions& r) { b.SetConditions(r); }));
}
} // namespace

bool UsesExtensions(const DocumentState& doc, const Ballistics& b)
{
    bool used = false;
    ForEachRecord([&](const auto& tags) { used = used || tags.Used(b); });
    for (const DocumentField& f : kDocumentFields)
        used = used || f.used(doc);
    return used;
}

void StoreExtensions(const DocumentState& doc, const Ballistics& b, Archive& ar)
{
    Archive block;
    ForEachRecord([&](const auto& tags) { tags.Store(b, block); });
    for (const DocumentField& f : kDocumentFields)
        if (f.used(doc))
        {
            Archive bytes;
            f.store(doc, bytes);
            block.WriteU16(f.uTag);
            block.WriteU32(static_cast<std::uint32_t>(bytes.Bytes().size()));
            block.WriteBytes(bytes.Bytes().data(), bytes.Bytes().size());
        }
    ar.WriteU32(static_cast<std::uint32_t>(block.Bytes().size()));
    ar.WriteBytes(block.Bytes().data(), block.Bytes().size());
}

void LoadExtensions(DocumentState& doc, Archive& ar)
{
    std::size_t left = ar.ReadU32();
    ar.RequireRemaining(left, 1);
    while (left > 0)
    {
        // A field's header and bytes must lie within the block.
        if (left < 6)
            throw ArchiveError("The extension block ends inside a field.");
        const std::uint16_t tag = ar.ReadU16();
        const std::uint32_t length = ar.ReadU32();
        left -= 6;
        if (length > left)
            throw ArchiveError("A field of the extension block runs past its end.");
        std::vector<std::uint8_t> bytes(length);
        ar.ReadBytes(bytes.data(), length);
        left -= length;
        Archive field(std::move(bytes));
        field.RefuseNonFinite();
        bool known = false;
        ForEachRecord([&](const auto& tags)
                      { known = known || tags.Load(doc.ballistics, tag, field); });
        for (const DocumentField& f : kDocumentFields)
            if (!known && f.uTag == tag)
            {
                f.load(doc, field);
                known = true;
            }
        // A known field holds exactly its value; an unknown one is skipped.
        if (known)
            field.RequireEnd();
    }
}
