/*
 * Writes a cartridge's BC schedule and curve name as key=value words and reads such words back.
 * DragWords builds them; ReadDragWord splits a word at its first "=", then passes a schedule to
 * ParseScheduleValue or decodes the curve name itself. Both directions share the key constants,
 * and velocities are ft/s in the text but m/s in the schedule. The cartridge is changed only once
 * a whole word has been accepted.
 */
#include "engine/DragWords.h"

#include "engine/ListLines.h"
#include "platform/NumberText.h"
#include "tlmath/Units.h"

#include <cctype>

namespace
{
constexpr const char* BANDS = "bands";
constexpr const char* KNOTS = "mach-bcs";
constexpr const char* CURVE = "curve";
constexpr const char* HEX = "0123456789ABCDEF";

// Fills the place of a unit conversion when ListNumberText gets a Mach number or a BC, which are
// written in the unit they are stored in.
double Same(double v)
{
    return v;
}

const char* AirWord(air::ReferenceAir reference)
{
    return reference == air::ReferenceAir::ArmyStandardMetro ? "metro" : "icao";
}

// Takes an unsigned char so that bytes from 0x80 up, as in UTF-8 names, compare as large values
// and stay unencoded.
bool MustEncode(unsigned char c)
{
    return c <= 0x20 || c == 0x7f || c == '%';
}

std::string Encoded(const char* name)
{
    std::string text;
    for (const char* p = name; *p; ++p)
    {
        const auto c = static_cast<unsigned char>(*p);
        // A blank (0x20) gives "%20" and "%" (0x25) gives "%25", which lets Decoded treat each "%"
        // it meets as the start of a code.
        if (MustEncode(c))
            text += {'%', HEX[c >> 4], HEX[c & 15]};
        else
            text += *p;
    }
    return text;
}

int HexDigit(char c)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < 16; ++i)
        if (HEX[i] == upper)
            return i;
    return -1;
}

// Appends to name, so the caller passes it in empty; after a false return it may hold the part
// decoded so far.
bool Decoded(std::string_view text, std::string& name)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            name += text[i];
            continue;
        }
        // A code needs two characters after the "%": "%4" at the end of the text fails here
        // without reading past it.
        const int hi = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(text[i + 2]) : -1;
        if (lo < 0)
            return false;
        name += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// The comma-separated items of a value.
std::vector<std::string_view> Items(std::string_view text)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return items;
        start = comma + 1;
    }
}
} // namespace

bool IsValuesWord(std::string_view field)
{
    // The empty test must come first, because field[0] needs a character.
    return !field.empty() && std::isalpha(static_cast<unsigned char>(field[0])) &&
           field.find('=') != std::string_view::npos;
}

std::vector<std::string> DragWords(const Cartridge& c)
{
    std::vector<std::string> words;
    const BCSchedule& s = c.GetBCSchedule();
    if (s.GetKind() != BCScheduleKind::None)
    {
        const bool bands = s.GetKind() == BCScheduleKind::Bands;
        std::string word = std::string(bands ? BANDS : KNOTS) + "=" +
                           DragModelKeyword(c.GetBCScheduleTable()) + "," +
                           AirWord(c.GetBCScheduleReference());
        for (int i = 0; i < s.GetCount(); ++i)
        {
            const BCEntry& e = s.GetEntry(i);
            word += "," +
                    (bands ? ListNumberText(e.dAt, Units::MpsToFps, Units::FpsToMps, 1)
                           : ListNumberText(e.dAt, Same, Same, 2)) +
                    ":" + ListNumberText(e.dBC, Same, Same, 4);
        }
        words.push_back(word);
    }
    if (*c.GetDragCurveName())
        words.push_back(std::string(CURVE) + "=" + Encoded(c.GetDragCurveName()));
    return words;
}

bool ParseScheduleValue(BCScheduleKind kind, std::string_view text, ScheduleValue& value,
                        std::string& why)
{
    // Starts from an empty value, which is also the answer for "none"; a failure further on may
    // leave it partly filled.
    value = ScheduleValue{};
    if (text == "none")
        return true;
    const bool bands = kind == BCScheduleKind::Bands;
    BCEntry entries[BCSchedule::MAX_KNOTS];
    int count = 0;
    const int most = bands ? BCSchedule::MAX_BANDS : BCSchedule::MAX_KNOTS;
    for (std::string_view item : Items(text))
    {
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos)
        {
            const std::string word(item);
            DragModel table = DragModel::G1;
            // A table is taken only before the air and the first entry, so "g7,icao,1.5:0.24" gets
            // past this step but "icao,g7,1.5:0.24" is refused.
            if (count == 0 && !value.table && !value.reference &&
                DragModelFromKeyword(word.c_str(), table) && table != DragModel::Zone)
                value.table = table;
            else if (count == 0 && !value.reference && (word == "icao" || word == "metro"))
                value.reference =
                    word == "icao" ? air::ReferenceAir::Icao : air::ReferenceAir::ArmyStandardMetro;
            else
            {
                why = Quoted(item) + " is neither a drag table, an air (icao, metro) nor " +
                      (bands ? "a velocity and its BC (2600:0.462)"
                             : "a Mach number and its BC (1.5:0.240)");
                return false;
            }
            continue;
        }
        double at = 0, bc = 0;
        if (!ParseNumber(item.substr(0, colon), at) || !ParseNumber(item.substr(colon + 1), bc))
        {
            why = Quoted(item) + " is not two numbers separated by \":\"";
            return false;
        }
        // Keeps the write below inside entries, which is sized for knots, so MAX_BANDS must not
        // exceed MAX_KNOTS.
        if (count == most)
        {
            why = bands ? "give 1 to 5 velocity bands" : "give 1 to 10 Mach numbers";
            return false;
        }
        entries[count++] = {bands ? Units::FpsToMps(at) : at, bc};
    }
    // Bands are taken in any order; Mach numbers must rise as written.
    value.schedule.Set(kind, entries, count);
    why = value.schedule.Check();
    return why.empty();
}

bool ReadDragWord(std::string_view word, Cartridge& cartridge, std::string& why)
{
    const std::size_t eq = word.find('=');
    const std::string_view key = word.substr(0, eq);
    const std::string_view text = word.substr(eq + 1);
    if (key == CURVE)
    {
        std::string name;
        // A "%00" decodes to a null character, which would cut the name short when it is passed on
        // as a C string.
        if (!Decoded(text, name) || name.empty() || name.find('\0') != std::string::npos)
        {
            why = Quoted(word) + " names no drag curve";
            return false;
        }
        cartridge.SetDragCurveName(name.c_str());
        return true;
    }
    if (key != BANDS && key != KNOTS)
    {
        why = Quoted(word) + " is no value a cartridge has";
        return false;
    }
    ScheduleValue value;
    // ParseScheduleValue accepts "none" as an empty schedule, but a word must carry BCs, so it is
    // refused here first.
    if (text == "none" ||
        !ParseScheduleValue(key == BANDS ? BCScheduleKind::Bands : BCScheduleKind::Knots, text,
                            value, why))
    {
        why = std::string(key) + ": " + (why.empty() ? "no BCs" : why);
        return false;
    }
    // A word without a table or an air falls back to G1 and ICAO.
    cartridge.SetBCSchedule(value.table.value_or(DragModel::G1), value.schedule,
                            value.reference.value_or(air::ReferenceAir::Icao));
    return true;
}
