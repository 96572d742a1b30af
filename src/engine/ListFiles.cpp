#include "engine/ListFiles.h"

#include "platform/NumberText.h"
#include "tlmath/Physics.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cstring>

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The values line of a list file is read like scanf reads "%lf %lf %d ...": each conversion
// skips leading whitespace, a blank in the format matches any run of whitespace (so a carriage
// return before the line feed is ignored), and scanning stops at the first conversion that does
// not match. Only the "C" locale's notation is accepted, whatever the process's locale.
class ValueScanner
{
public:
    explicit ValueScanner(const char* text) : m_p(text) {}

    // Number of conversions that matched, or -1 when the text ended before the first one
    // (scanf's EOF).
    int Count() const { return m_iCount; }

    bool Double(double& out)
    {
        if (!Start())
            return false;
        const char* p = ScanNumber(m_p, out);
        if (!p)
            return Stop();
        m_p = p;
        ++m_iCount;
        return true;
    }

    bool Int(int& out)
    {
        if (!Start())
            return false;
        const char* p = ScanInteger(m_p, out);
        if (!p)
            return Stop();
        m_p = p;
        ++m_iCount;
        return true;
    }

private:
    // Skips the whitespace before a conversion; false once scanning has stopped or the text
    // has ended.
    bool Start()
    {
        if (m_bStopped)
            return false;
        while (IsSpace(*m_p))
            ++m_p;
        if (*m_p == '\0')
        {
            if (m_iCount == 0)
                m_iCount = -1;
            m_bStopped = true;
            return false;
        }
        return true;
    }
    bool Stop()
    {
        m_bStopped = true;
        return false;
    }

    const char* m_p;
    int m_iCount = 0;
    bool m_bStopped = false;
};

// A values line in the "C" locale's notation: printf's "%.Nf" and "%d", fields separated by
// single blanks, ended by a line feed.
class ValueLine
{
public:
    ValueLine& Fixed(double value, int precision)
    {
        Separate();
        m_text += FormatFixed(value, precision);
        return *this;
    }
    ValueLine& Int(int value)
    {
        Separate();
        m_text += FormatInteger(value);
        return *this;
    }
    std::string Text() const { return m_text + '\n'; }

private:
    void Separate()
    {
        if (!m_text.empty())
            m_text += ' ';
    }
    std::string m_text;
};

// File units to SI and back.
using namespace Units;

// Longest values lines the reader takes, line feed excluded.
constexpr int VALUES_LINE = 79;
constexpr int CONDITIONS_VALUES_LINE = 127;

// Reads one line of at most limit characters, or through the line feed (kept), like fgets.
// False at the end of the file when nothing was read.
bool ReadLine(std::FILE* file, char* buffer, int limit)
{
    return std::fgets(buffer, limit + 1, file) != nullptr;
}

// The notes line: like ReadLine, but a line of exactly the longest length the notes may have
// also takes its line ending, so that it does not turn into the next record's name.
bool ReadNotesLine(std::FILE* file, char* buffer)
{
    const int limit = static_cast<int>(RecordText::NOTES_SIZE) - 1;
    if (!ReadLine(file, buffer, limit))
        return false;
    const std::size_t length = std::strlen(buffer);
    if (length == static_cast<std::size_t>(limit) && buffer[length - 1] != '\n')
    {
        int c = std::getc(file);
        if (c == '\r')
        {
            // Only one character can be put back: a carriage return without its line feed is
            // dropped, as the next name's trimming would drop it anyway.
            c = std::getc(file);
        }
        if (c != '\n' && c != EOF)
            std::ungetc(c, file);
    }
    return true;
}

// Blank lines between the name and the values are allowed: skip whitespace, put back the first
// other character.
void SkipWhitespace(std::FILE* file)
{
    int c;
    do
        c = std::getc(file);
    while (c != EOF && IsSpace(static_cast<char>(c)));
    if (c != EOF)
        std::ungetc(c, file);
}

// The three lines of a record as read: name, values (at most VALUES characters) and notes.
template <int VALUES> struct RecordLines
{
    char name[RecordText::NAME_SIZE];
    char values[VALUES + 1];
    char notes[RecordText::NOTES_SIZE];

    bool Read(std::FILE* file, bool valuesRequired)
    {
        if (!ReadLine(file, name, static_cast<int>(RecordText::NAME_SIZE) - 1))
            return false;
        SkipWhitespace(file);
        values[0] = '\0';
        if (!ReadLine(file, values, VALUES) && valuesRequired)
            return false;
        return ReadNotesLine(file, notes);
    }

    // Gives an accepted record its name, notes and user flag.
    void Label(RecordIdentity& record, int user) const
    {
        record.SetName(name);
        record.SetNotes(notes);
        record.SetUser(user != 0);
    }
};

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

template <class List> int ReadWholeList(std::FILE* file, List& list)
{
    for (;;)
    {
        typename std::remove_reference_t<decltype(list[0])> record;
        if (ReadRecord(file, record) != 1)
            break;
        if (list.Add(record) < 0)
            break;
    }
    const int current = list.GetCurrent();
    list.Sort();
    list.SetCurrent(current);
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
    return ValueLine()
        .Fixed(MetresToInches(r.GetSightHeight()), 6)
        .Fixed(RadiansToMoa(r.GetSightAngle()), 6)
        .Int(r.IsUser() ? 1 : 0)
        .Fixed(RadiansToMoa(r.GetSightAngleOffset()), 6)
        .Int(r.GetSightType())
        .Fixed(r.GetPower(), 6)
        .Text();
}

std::string FormatValues(const Cartridge& r)
{
    return ValueLine()
        .Fixed(KgToGrains(r.GetMass()), 1)
        .Fixed(r.GetBC(), 4)
        .Fixed(MpsToFps(r.GetMuzzleVelocity()), 1)
        .Int(r.IsUser() ? 1 : 0)
        .Fixed(MetresToMillimetres(r.GetCalibre()), 4)
        .Fixed(MpsToFps(r.GetMuzzleVelocitySDev()), 2)
        .Fixed(RadiansToMoa(r.GetAccuracyValue()), 2)
        .Text();
}

std::string FormatValues(const Conditions& r)
{
    return ValueLine()
        .Fixed(Mps2ToFps2(r.GetGravity()), 6)
        .Fixed(RadiansToDegrees(r.GetIncline()), 6)
        .Fixed(MetresToFeet(r.GetAltitude()), 6)
        .Fixed(r.GetTemperature().fahrenheit(), 6)
        .Fixed(MpsToMph(r.GetWindSpeed()), 6)
        .Fixed(RadiansToDegrees(r.GetWindDirection()), 6)
        .Fixed(PaToInHg(r.GetBarometer()), 6)
        .Int(r.IsUser() ? 1 : 0)
        .Fixed(MpsToMph(r.GetWindSpeedError90()), 6)
        .Int(r.GetShotsPerGroup())
        .Fixed(RadiansToMoa(r.GetDesiredGroupSize()), 6)
        .Int(r.IsDesiredGroupEnabled() ? 1 : 0)
        .Int(r.GetGroupSimulations())
        .Text();
}

int ReadRecord(std::FILE* file, Firearm& record)
{
    RecordLines<VALUES_LINE> lines;
    if (!lines.Read(file, false))
        return -1;

    // "%lf %lf %d %lf %d %lf": the last three fields came later and may be missing.
    double height = 0, angle = 0, offset = 0, power = 10;
    int user = 0, sightType = SIGHT_SCOPE_PLAIN;
    ValueScanner scan(lines.values);
    scan.Double(height) && scan.Double(angle) && scan.Int(user) && scan.Double(offset) &&
        scan.Int(sightType) && scan.Double(power);
    if (scan.Count() < 3)
        return -1;

    lines.Label(record, user);
    record.SetSightHeight(InchesToMetres(height));
    record.SetSightAngle(MoaToRadians(angle));
    record.SetSightAngleOffset(MoaToRadians(offset));
    record.SetSightType(sightType);
    record.SetPower(power);
    return 1;
}

int ReadRecord(std::FILE* file, Cartridge& record)
{
    RecordLines<VALUES_LINE> lines;
    if (!lines.Read(file, false))
        return -1;

    // "%lf %lf %lf %d %lf %lf %lf": older files lack the spread and the accuracy, as a pair.
    double mass = 0, bc = 0, velocity = 0, calibre = 0, sdev = 0, accuracy = 0;
    int user = 0;
    ValueScanner scan(lines.values);
    scan.Double(mass) && scan.Double(bc) && scan.Double(velocity) && scan.Int(user) &&
        scan.Double(calibre) && scan.Double(sdev) && scan.Double(accuracy);
    if (scan.Count() != 5 && scan.Count() != 7)
        return -1;

    lines.Label(record, user);
    record.SetMass(GrainsToKg(mass));
    record.SetBC(bc);
    record.SetMuzzleVelocity(FpsToMps(velocity));
    record.SetCalibre(MillimetresToMetres(calibre));
    record.SetMuzzleVelocitySDev(FpsToMps(sdev));
    record.SetAccuracyValue(MoaToRadians(accuracy));
    return 1;
}

int ReadRecord(std::FILE* file, Conditions& record)
{
    RecordLines<CONDITIONS_VALUES_LINE> lines;
    if (!lines.Read(file, true))
        return -1;

    // "%lf %lf %lf %lf %lf %lf %lf %d %lf %d %lf %d %d": 8 fields in the oldest files, the
    // wind error and shots per group came next, the desired group settings last.
    double gravity = 0, incline = 0, altitude = 0, temperature = 0, windSpeed = 0,
           windDirection = 0, barometer = 0, windError = 0, desiredSize = 1;
    int user = 0, shots = 5, desiredEnabled = 0, simulations = 500;
    ValueScanner scan(lines.values);
    scan.Double(gravity) && scan.Double(incline) && scan.Double(altitude) &&
        scan.Double(temperature) && scan.Double(windSpeed) && scan.Double(windDirection) &&
        scan.Double(barometer) && scan.Int(user) && scan.Double(windError) && scan.Int(shots) &&
        scan.Double(desiredSize) && scan.Int(desiredEnabled) && scan.Int(simulations);
    const int count = scan.Count();
    if (count != 8 && count != 10 && count != 13)
        return -1;
    if (count < 13)
    {
        desiredSize = 1;
        desiredEnabled = 0;
        simulations = 500;
    }

    lines.Label(record, user);
    record.SetGravity(Fps2ToMps2(gravity));
    record.SetIncline(DegreesToRadians(incline));
    record.SetAltitude(FeetToMetres(altitude));
    Temperature t;
    t.SetFahrenheit(temperature);
    record.SetTemperature(t);
    record.SetWind(MphToMps(windSpeed), DegreesToRadians(windDirection));
    record.SetBarometer(InHgToPa(barometer));
    record.SetWindSpeedError90(MphToMps(windError));
    record.SetShotsPerGroup(shots);
    record.SetDesiredGroupSize(MoaToRadians(desiredSize));
    record.SetDesiredGroupEnabled(desiredEnabled != 0);
    record.SetGroupSimulations(simulations);
    return 1;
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

int ReadList(std::FILE* file, CFirearmList& list)
{
    return ReadWholeList(file, list);
}
int ReadList(std::FILE* file, CCartridgeList& list)
{
    return ReadWholeList(file, list);
}
int ReadList(std::FILE* file, CConditionsList& list)
{
    return ReadWholeList(file, list);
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
