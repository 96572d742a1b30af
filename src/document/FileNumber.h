#pragma once
// A number the document file keeps in another unit than memory (yards for metres, MOA for
// radians, inches for metres). Converting there and back is not exact: a value read and written
// again unchanged could move by a unit in the last place at every save. A FileNumber remembers
// the file's own number with the value it was read as, and gives the file's number back for as
// long as the value in memory is that one, bit for bit.

#include <bit>
#include <cstdint>

class FileNumber
{
public:
    using Conversion = double (*)(double);

    // The value in memory for the file's number, which is remembered with it.
    double Read(double fileNumber, Conversion toMemory)
    {
        m_file = fileNumber;
        m_memory = toMemory(fileNumber);
        m_bKnown = true;
        return m_memory;
    }
    // The number to write for the value in memory: the one read while the value is unchanged,
    // else its conversion.
    double Written(double memory, Conversion toFile) const
    {
        return m_bKnown && std::bit_cast<std::uint64_t>(memory) ==
                               std::bit_cast<std::uint64_t>(m_memory)
                   ? m_file
                   : toFile(memory);
    }

private:
    double m_file = 0;
    double m_memory = 0;
    bool m_bKnown = false;
};
