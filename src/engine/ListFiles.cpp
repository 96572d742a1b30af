#include "engine/ListFiles.h"

#include "engine/DragWords.h"
#include "engine/ListLines.h"

#include "engine/RecordKeys.h"
#include "platform/NumberText.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace
{
// File units to SI and back.
using namespace Units;

// The numbers of a values line. types holds one letter per field a line may have, 'd' for a
// number and 'i' for a whole number; counts the numbers of fields a complete line of the
// kind's file versions holds. Every field must be one finite number in the "C" locale's
// notation, separated from the next by blanks.
class ValuesLine
{
public:
    ValuesLine(std::string_view line, std::string_view types, const std::vector<int>& counts)
    {
        const std::vector<std::string_view> fields = SplitAtBlanks(line);
        m_iCount = static_cast<int>(fields.size());
        if (std::find(counts.begin(), counts.end(), m_iCount) == counts.end())
        {
            m_error = "the values line holds " + std::to_string(m_iCount) +
                      (m_iCount == 1 ? " value" : " values") + " instead of ";
            // Runs of three or more counts in a row read "a to b".
            std::vector<std::string> parts;
            for (std::size_t i = 0; i < counts.size();)
            {
                std::size_t j = i;
                while (j + 1 < counts.size() && counts[j + 1] == counts[j] + 1)
                    ++j;
                if (j >= i + 2)
                    parts.push_back(std::to_string(counts[i]) + " to " + std::to_string(counts[j]));
                else
                    for (std::size_t k = i; k <= j; ++k)
                        parts.push_back(std::to_string(counts[k]));
                i = j + 1;
            }
            for (std::size_t i = 0; i < parts.size(); ++i)
                m_error += (i == 0 ? "" : i + 1 == parts.size() ? " or " : ", ") + parts[i];
            return;
        }
        for (std::size_t k = 0; k < fields.size(); ++k)
        {
            double value = 0;
            long long whole = 0;
            if (types[k] == 'i')
            {
                if (!ParseInteger(fields[k], whole))
                {
                    m_error = Quoted(fields[k]) + " is not a whole number";
                    return;
                }
                // A count beyond the int range is held at its end rather than overflowing.
                value = static_cast<double>(std::clamp<long long>(
                    whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            }
            else if (!ParseNumber(fields[k], value))
            {
                m_error = Quoted(fields[k]) + " is not a number";
                return;
            }
            m_values.push_back(value);
        }
    }

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    int Count() const { return m_iCount; }
    // Field k, or fallback when the line is of a version without it or the kind has no such
    // field (k < 0: a drag curve has no user flag).
    double Number(int k, double fallback) const
    {
        return k >= 0 && k < static_cast<int>(m_values.size())
                   ? m_values[static_cast<std::size_t>(k)]
                   : fallback;
    }
    int Whole(int k, int fallback) const { return static_cast<int>(Number(k, fallback)); }

private:
    std::vector<double> m_values;
    std::string m_error;
    int m_iCount = 0;
};

// The lines of one record: the name, then (after any blank lines) the values, then the notes,
// which may be blank and may be missing at the end of the file.
struct RecordLines
{
    std::string name;
    std::string values;
    std::string notes;
    std::size_t valuesLine = 0; // index in the file's lines
};

// What reading a record from a line gave.
enum class Outcome
{
    End,     // only blank lines were left
    Read,    // a record
    Damaged, // a record that could not be read
};

class ListReader
{
public:
    explicit ListReader(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    // Reads the records from the lines into the list. Each record that cannot be read is
    // skipped, and reading goes on at the next line that starts a readable record.
    template <class List> void ReadInto(List& list, ListProblems& problems)
    {
        using Record = std::remove_cvref_t<decltype(list[0])>;
        std::size_t pos = 0;
        // While a damaged record is being skipped: the line where the next record would start
        // had the damaged one been whole. Lines between are part of the damage.
        std::size_t expected = 0;
        bool skipping = false;
        for (;;)
        {
            pos = SkipBlankLines(pos);
            const std::size_t start = pos;
            RecordLines lines;
            std::string why;
            Record record;
            Outcome outcome = Take(pos, lines, why);
            if (outcome == Outcome::End)
                break;
            if (outcome == Outcome::Read && Parse(lines, record, why))
            {
                if (list.Add(record) < 0)
                {
                    problems.push_back("line " + std::to_string(start + 1) +
                                       ": not enough memory for the rest of the list");
                    break;
                }
                Check(start, lines, problems);
                skipping = false;
                continue;
            }
            if (!skipping || start == expected)
            {
                problems.push_back("line " + std::to_string(lines.valuesLine + 1) + ": " + why);
                expected = SkipBlankLines(pos);
                skipping = true;
            }
            if (outcome == Outcome::Damaged)
                break; // the file ended inside the record
            pos = start + 1;
        }
    }

private:
    std::size_t SkipBlankLines(std::size_t pos) const
    {
        while (pos < m_lines.size() && IsBlankLine(m_lines[pos]))
            ++pos;
        return pos;
    }

    // The lines of the record that starts at pos (a line that is not blank); pos moves past
    // them. Damaged when the file ends before the values line.
    Outcome Take(std::size_t& pos, RecordLines& lines, std::string& why) const
    {
        if (pos >= m_lines.size())
            return Outcome::End;
        lines.name = m_lines[pos];
        lines.valuesLine = pos;
        pos = SkipBlankLines(pos + 1);
        if (pos >= m_lines.size())
        {
            why = "the file ends after the name " + Quoted(lines.name);
            return Outcome::Damaged;
        }
        lines.valuesLine = pos;
        lines.values = m_lines[pos++];
        if (pos < m_lines.size())
            lines.notes = m_lines[pos++];
        return Outcome::Read;
    }

    // A record read whole, with a name or notes that the record cannot hold as they are.
    static void Check(std::size_t start, const RecordLines& lines, ListProblems& problems)
    {
        CheckText(lines.name, RecordText::NAME_SIZE, "name", start, problems);
        CheckText(lines.notes, RecordText::NOTES_SIZE, "notes", lines.valuesLine + 1, problems);
    }
    static void CheckText(std::string text, std::size_t size, const char* what, std::size_t line,
                          ListProblems& problems)
    {
        const std::string where = "line " + std::to_string(line + 1) + ": the " + what;
        if (text.find('\0') != std::string::npos)
        {
            problems.push_back(where + " holds a zero byte; it was cut there");
            return;
        }
        RecordText::Trim(text.data());
        if (std::strlen(text.c_str()) > size - 1)
            problems.push_back(where + " is longer than " + std::to_string(size - 1) +
                               " characters; it was cut");
    }

    static bool Parse(const RecordLines& lines, Firearm& record, std::string& why);
    static bool Parse(const RecordLines& lines, Cartridge& record, std::string& why);
    static bool Parse(const RecordLines& lines, Conditions& record, std::string& why);
    static bool Parse(const RecordLines& lines, DragCurve& record, std::string& why);

    std::vector<std::string> m_lines;
};

double Same(double v)
{
    return v;
}

// A values line: fields separated by single blanks, ended by a line feed.
class ValueLineWriter
{
public:
    template <class ToFile, class Back>
    ValueLineWriter& Number(double held, ToFile toFile, Back back, int minDecimals)
    {
        return Field(ListNumberText(held, toFile, back, minDecimals));
    }
    ValueLineWriter& Whole(long long value) { return Field(FormatInteger(value)); }
    ValueLineWriter& Word(const std::string& word) { return Field(word); }
    std::string Text() const { return m_text + '\n'; }

private:
    ValueLineWriter& Field(const std::string& text)
    {
        if (!m_text.empty())
            m_text += ' ';
        m_text += text;
        return *this;
    }
    std::string m_text;
};

// The wind error is written as its 90% bound and held as a standard deviation.
double WindError90Back(double mph)
{
    Conditions held;
    held.SetWindSpeedError90(MphToMps(mph));
    return held.GetWindSpeedError90();
}

// The trailing fields of a record's values line (keys::Field::bTrailing), in table order.
template <class Record>
std::vector<const keys::Field<Record>*> Trailing(std::span<const keys::Field<Record>> fields)
{
    std::vector<const keys::Field<Record>*> trailing;
    for (const keys::Field<Record>& f : fields)
        if (f.bTrailing)
            trailing.push_back(&f);
    return trailing;
}

// A kind of record without a table of named values has no trailing fields.
template <class Record> std::span<const keys::Field<Record>> FieldsOf(const Record&)
{
    return {};
}
std::span<const keys::Field<Firearm>> FieldsOf(const Firearm&)
{
    return keys::FirearmFields();
}
std::span<const keys::Field<Cartridge>> FieldsOf(const Cartridge&)
{
    return keys::CartridgeFields();
}
std::span<const keys::Field<Conditions>> FieldsOf(const Conditions&)
{
    return keys::ConditionsFields();
}

// The words at the end of a values line (engine/DragWords.h): a cartridge's alone.
bool TakesWords(const Cartridge&)
{
    return true;
}
template <class Record> bool TakesWords(const Record&)
{
    return false;
}
bool ReadWord(std::string_view word, Cartridge& record, std::string& why)
{
    return ReadDragWord(word, record, why);
}
template <class Record> bool ReadWord(std::string_view, Record&, std::string&)
{
    return false;
}

// The values of a record's lines read with the kind's field types and counts, the trailing
// fields of its table after them; when they read, the record takes the name, the notes, the
// user flag (field userField; none when it is negative) and the trailing fields (their defaults
// where the line ends before them), then the words that end the line, if the kind takes any.
template <class Record>
std::optional<ValuesLine> ReadValues(const RecordLines& lines, std::string types,
                                     std::vector<int> counts, int userField, Record& record,
                                     std::string& why)
{
    const auto trailing = Trailing(FieldsOf(record));
    const int full = counts.back();
    for (std::size_t k = 0; k < trailing.size(); ++k)
    {
        types += trailing[k]->bWhole ? 'i' : 'd';
        counts.push_back(full + static_cast<int>(k) + 1);
    }
    // The words follow every number.
    std::string_view numbers = lines.values;
    std::vector<std::string_view> words;
    if (TakesWords(record))
    {
        const std::vector<std::string_view> fields = SplitAtBlanks(lines.values);
        std::size_t first = fields.size();
        while (first > 0 && IsValuesWord(fields[first - 1]))
            --first;
        if (first < fields.size())
        {
            numbers = numbers.substr(
                0, static_cast<std::size_t>(fields[first].data() - lines.values.data()));
            words.assign(fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end());
        }
    }
    ValuesLine v(numbers, types, counts);
    if (!v.Ok())
    {
        why = v.Error();
        return std::nullopt;
    }
    for (std::size_t k = 0; k < trailing.size(); ++k)
    {
        const keys::Field<Record>& f = *trailing[k];
        const int at = full + static_cast<int>(k);
        if (at >= v.Count())
        {
            f.set(record, f.dDefault);
            continue;
        }
        const double value = v.Number(at, 0);
        if (!keys::IsChoice(f, value))
        {
            why = FormatRoundTrip(value) + " names no " + f.szKey;
            return std::nullopt;
        }
        if (!keys::IsPossible(f, f.fromFile(value)))
        {
            why = "the " + std::string(f.szKey) + " " + FormatRoundTrip(value) + " " + f.szUnit +
                  " is below absolute zero";
            return std::nullopt;
        }
        f.set(record, f.fromFile(value));
    }
    for (std::string_view word : words)
        if (!ReadWord(word, record, why))
            return std::nullopt;
    record.SetName(lines.name.c_str());
    record.SetNotes(lines.notes.c_str());
    if (userField >= 0)
        record.SetUser(v.Whole(userField, 0) != 0);
    return v;
}

// The trailing fields of a record after its first ones: as far as the last that does not hold
// its default, so that a record without new values is written as before.
template <class Record> ValueLineWriter& WriteTrailing(ValueLineWriter& w, const Record& r)
{
    const auto trailing = Trailing(FieldsOf(r));
    std::size_t used = 0;
    for (std::size_t k = 0; k < trailing.size(); ++k)
        if (!keys::IsDefault(*trailing[k], r))
            used = k + 1;
    for (std::size_t k = 0; k < used; ++k)
    {
        const keys::Field<Record>& f = *trailing[k];
        if (f.bWhole)
            w.Whole(std::llround(f.toFile(f.get(r))));
        else
            w.Number(f.get(r), f.toFile, f.fromFile, f.iDecimals);
    }
    return w;
}

bool ListReader::Parse(const RecordLines& lines, Firearm& record, std::string& why)
{
    // Sight height, sight angle, user flag; the offset, the sight type and the power came
    // later, in that order.
    const std::optional<ValuesLine> read =
        ReadValues(lines, "ddidid", {3, 4, 5, 6}, 2, record, why);
    if (!read)
        return false;
    const ValuesLine& v = *read;
    record.SetSightHeight(InchesToMetres(v.Number(0, 0)));
    record.SetSightAngle(MoaToRadians(v.Number(1, 0)));
    record.SetSightAngleOffset(MoaToRadians(v.Number(3, 0)));
    record.SetSightType(v.Whole(4, SIGHT_SCOPE_PLAIN));
    record.SetPower(v.Number(5, 10));
    return true;
}

bool ListReader::Parse(const RecordLines& lines, Cartridge& record, std::string& why)
{
    // Mass, BC, velocity, user flag, calibre; older files lack the spread and the accuracy,
    // as a pair.
    const std::optional<ValuesLine> read = ReadValues(lines, "dddiddd", {5, 7}, 3, record, why);
    if (!read)
        return false;
    const ValuesLine& v = *read;
    record.SetMass(GrainsToKg(v.Number(0, 0)));
    record.SetBC(v.Number(1, 0));
    record.SetMuzzleVelocity(FpsToMps(v.Number(2, 0)));
    record.SetCalibre(MillimetresToMetres(v.Number(4, 0)));
    record.SetMuzzleVelocitySDev(FpsToMps(v.Number(5, 0)));
    record.SetAccuracyValue(MoaToRadians(v.Number(6, 0)));
    return true;
}

bool ListReader::Parse(const RecordLines& lines, Conditions& record, std::string& why)
{
    // 8 fields in the oldest files, the wind error and shots per group came next, the desired
    // group settings last.
    const std::optional<ValuesLine> read =
        ReadValues(lines, "dddddddididii", {8, 10, 13}, 7, record, why);
    if (!read)
        return false;
    const ValuesLine& v = *read;
    record.SetGravity(Fps2ToMps2(v.Number(0, 0)));
    record.SetIncline(DegreesToRadians(v.Number(1, 0)));
    record.SetAltitude(FeetToMetres(v.Number(2, 0)));
    // Set as it stands, without the checked setter: a file may hold any value, but one below
    // absolute zero is no temperature.
    Temperature t;
    t.t = FahrenheitToKelvin(v.Number(3, 0));
    if (!(t.t >= 0))
    {
        why = "the temperature " + FormatRoundTrip(v.Number(3, 0)) + " F is below absolute zero";
        return false;
    }
    record.SetTemperature(t);
    record.SetWind(MphToMps(v.Number(4, 0)), DegreesToRadians(v.Number(5, 0)));
    record.SetBarometer(InHgToPa(v.Number(6, 0)));
    record.SetWindSpeedError90(MphToMps(v.Number(8, 0)));
    record.SetShotsPerGroup(v.Whole(9, 5));
    record.SetDesiredGroupSize(MoaToRadians(v.Number(10, 1)));
    record.SetDesiredGroupEnabled(v.Whole(11, 0) != 0);
    record.SetGroupSimulations(v.Whole(12, 500));
    return true;
}

// A drag curve's values line: the form, the reference diameter (inches) and mass (grains),
// the number of points, then the Mach number and drag coefficient of each point.
bool ListReader::Parse(const RecordLines& lines, DragCurve& record, std::string& why)
{
    const std::size_t fields = CountFields(lines.values);
    const std::string types = "iddi" + std::string(fields > 4 ? fields - 4 : 0, 'd');
    const std::optional<ValuesLine> read = ReadValues(
        lines, types, {static_cast<int>(std::max<std::size_t>(fields, 4))}, -1, record, why);
    if (!read)
        return false;
    const ValuesLine& v = *read;
    const int count = v.Whole(3, 0);
    if (count < 0 || static_cast<std::size_t>(count) * 2 + 4 != fields)
    {
        why = "the values line holds " + std::to_string(fields - 4) + " numbers after the count " +
              std::to_string(count) + " instead of two per point";
        return false;
    }
    DragCurveForm form = DragCurveForm::Function;
    if (!DragCurveFormFromNumber(static_cast<std::uint32_t>(v.Whole(0, 0)), form) ||
        v.Whole(0, 0) < 0)
    {
        why = "the form " + std::to_string(v.Whole(0, 0)) + " is neither 0 nor 1";
        return false;
    }
    std::vector<DragPoint> points(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points[static_cast<std::size_t>(i)] = {v.Number(4 + 2 * i, 0), v.Number(5 + 2 * i, 0)};
    record.SetForm(form);
    record.SetDiameter(InchesToMetres(v.Number(1, 0)));
    record.SetMass(GrainsToKg(v.Number(2, 0)));
    record.SetPoints(std::move(points));
    record.SetUser(true);
    why = record.Check();
    return why.empty();
}

int WriteLines(std::FILE* file, const char* name, const std::string& values, const char* notes)
{
    if (!name || !*name)
        name = RecordText::DEFAULT_NAME;
    if (!notes)
        notes = "";
    if (std::fputs(name, file) == EOF || std::fputc('\n', file) == EOF)
        return -1;
    if (std::fputs(values.c_str(), file) == EOF)
        return -1;
    if (std::fputs(notes, file) == EOF || std::fputc('\n', file) == EOF)
        return -1;
    return 1;
}

template <class List> int ReadWholeList(std::FILE* file, List& list, ListProblems* problems)
{
    ListProblems found;
    std::vector<std::string> lines;
    if (!ReadLines(file, lines))
        found.push_back("the file cannot be read whole (larger than " +
                        std::to_string(MAX_LIST_BYTES >> 20) + " MB, or a read error)");
    else
        ListReader(std::move(lines)).ReadInto(list, found);
    const int current = list.GetCurrent();
    list.Sort();
    list.SetCurrent(current);
    if (problems)
        *problems = std::move(found);
    return 0;
}

template <class List> int WriteWholeList(std::FILE* file, const List& list, bool user)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        if (list[i].IsUser() != user)
            continue;
        if (WriteRecord(file, list[i]) != 1)
            return -1;
    }
    return 0;
}
} // namespace

std::string FormatValues(const Firearm& r)
{
    ValueLineWriter w;
    w.Number(r.GetSightHeight(), MetresToInches, InchesToMetres, 6)
        .Number(r.GetSightAngle(), RadiansToMoa, MoaToRadians, 6)
        .Whole(r.IsUser() ? 1 : 0)
        .Number(r.GetSightAngleOffset(), RadiansToMoa, MoaToRadians, 6)
        .Whole(r.GetSightType())
        .Number(r.GetPower(), Same, Same, 6);
    return WriteTrailing(w, r).Text();
}

std::string FormatValues(const Cartridge& r)
{
    ValueLineWriter w;
    w.Number(r.GetMass(), KgToGrains, GrainsToKg, 1)
        .Number(r.GetBC(), Same, Same, 4)
        .Number(r.GetMuzzleVelocity(), MpsToFps, FpsToMps, 1)
        .Whole(r.IsUser() ? 1 : 0)
        .Number(r.GetCalibre(), MetresToMillimetres, MillimetresToMetres, 4)
        .Number(r.GetMuzzleVelocitySDev(), MpsToFps, FpsToMps, 2)
        .Number(r.GetAccuracyValue(), RadiansToMoa, MoaToRadians, 2);
    WriteTrailing(w, r);
    for (const std::string& word : DragWords(r))
        w.Word(word);
    return w.Text();
}

std::string FormatValues(const Conditions& r)
{
    ValueLineWriter w;
    w.Number(r.GetGravity(), Mps2ToFps2, Fps2ToMps2, 6)
        .Number(r.GetIncline(), RadiansToDegrees, DegreesToRadians, 6)
        .Number(r.GetAltitude(), MetresToFeet, FeetToMetres, 6)
        .Number(r.GetTemperature().kelvin(), KelvinToFahrenheit, FahrenheitToKelvin, 6)
        .Number(r.GetWindSpeed(), MpsToMph, MphToMps, 6)
        .Number(r.GetWindDirection(), RadiansToDegrees, DegreesToRadians, 6)
        .Number(r.GetBarometer(), PaToInHg, InHgToPa, 6)
        .Whole(r.IsUser() ? 1 : 0)
        .Number(r.GetWindSpeedError90(), MpsToMph, WindError90Back, 6)
        .Whole(r.GetShotsPerGroup())
        .Number(r.GetDesiredGroupSize(), RadiansToMoa, MoaToRadians, 6)
        .Whole(r.IsDesiredGroupEnabled() ? 1 : 0)
        .Whole(r.GetGroupSimulations());
    return WriteTrailing(w, r).Text();
}

int WriteRecord(std::FILE* file, const Firearm& r)
{
    return WriteLines(file, r.GetName(), FormatValues(r), r.GetNotes());
}

int WriteRecord(std::FILE* file, const Cartridge& r)
{
    return WriteLines(file, r.GetName(), FormatValues(r), r.GetNotes());
}

int WriteRecord(std::FILE* file, const Conditions& r)
{
    return WriteLines(file, r.GetName(), FormatValues(r), r.GetNotes());
}

int ReadList(std::FILE* file, CFirearmList& list, ListProblems* problems)
{
    return ReadWholeList(file, list, problems);
}
int ReadList(std::FILE* file, CCartridgeList& list, ListProblems* problems)
{
    return ReadWholeList(file, list, problems);
}
int ReadList(std::FILE* file, CConditionsList& list, ListProblems* problems)
{
    return ReadWholeList(file, list, problems);
}

int WriteList(std::FILE* file, const CFirearmList& list, bool user)
{
    return WriteWholeList(file, list, user);
}
int WriteList(std::FILE* file, const CCartridgeList& list, bool user)
{
    return WriteWholeList(file, list, user);
}
int WriteList(std::FILE* file, const CConditionsList& list, bool user)
{
    return WriteWholeList(file, list, user);
}

std::string FormatValues(const DragCurve& r)
{
    ValueLineWriter line;
    line.Whole(static_cast<long long>(r.GetForm()))
        .Number(r.GetDiameter(), MetresToInches, InchesToMetres, 3)
        .Number(r.GetMass(), KgToGrains, GrainsToKg, 1)
        .Whole(static_cast<long long>(r.GetPoints().size()));
    for (const DragPoint& p : r.GetPoints())
        line.Number(p.dMach, Same, Same, 0).Number(p.dCd, Same, Same, 0);
    return line.Text();
}

int WriteRecord(std::FILE* file, const DragCurve& r)
{
    return WriteLines(file, r.GetName(), FormatValues(r), r.GetNotes());
}

int ReadList(std::FILE* file, CDragCurveList& list, ListProblems* problems)
{
    return ReadWholeList(file, list, problems);
}

int WriteList(std::FILE* file, const CDragCurveList& list, bool user)
{
    return WriteWholeList(file, list, user);
}
