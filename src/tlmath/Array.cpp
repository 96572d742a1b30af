/*
 * Keeps fixed-size elements in one raw block that is resized as elements come and go. Add asks
 * Grow for room before copying bytes in, and RemoveAt hands surplus room back through FreeExtra;
 * both paths adjust m_stGrowBy, the step of the next growth. Adding or removing can move the
 * block, so pointers obtained from GetAt must not be kept across those calls.
 */
#include "tlmath/Array.h"

#include "platform/Assert.h"

#include <cstdlib>
#include <cstring>

namespace
{
// A function-local static is set on first use, so an array filled during static initialisation
// elsewhere already finds a valid function.
TLReallocFn& Reallocator()
{
    static TLReallocFn fn = &std::realloc;
    return fn;
}

void* Reallocate(void* block, std::size_t bytes)
{
    return Reallocator()(block, bytes);
}

// A step of this size or more is not doubled again, so the largest step is 131072 elements.
constexpr unsigned kMaxDoublingStep = 128000;
} // namespace

// A replacement must return blocks that std::free accepts, because the arrays release them that
// way.
TLReallocFn SetArrayRealloc(TLReallocFn fn)
{
    TLReallocFn old = Reallocator();
    Reallocator() = fn ? fn : &std::realloc;
    return old;
}

CTLArray::CTLArray(unsigned elementSize) : m_stElementSize(elementSize) {}

CTLArray::CTLArray(const CTLArray& other) : m_stElementSize(other.m_stElementSize)
{
    *this = other;
}

CTLArray& CTLArray::operator=(const CTLArray& other)
{
    if (this == &other)
        return *this;
    unsigned char* copy = nullptr;
    if (other.m_pData && other.m_stCapacity > 0)
    {
        const std::size_t bytes =
            static_cast<std::size_t>(other.m_stCapacity) * other.m_stElementSize;
        copy = static_cast<unsigned char*>(Reallocate(nullptr, bytes));
        if (!copy)
        {
            // No memory for the copy: become empty rather than share the other's storage.
            RemoveAll();
            return *this;
        }
        std::memcpy(copy, other.m_pData, bytes);
    }
    std::free(m_pData);
    m_pData = copy;
    m_stGrowBy = other.m_stGrowBy;
    m_stElements = copy ? other.m_stElements : 0;
    m_stCapacity = copy ? other.m_stCapacity : 0;
    m_iCurrent = other.m_iCurrent;
    m_stElementSize = other.m_stElementSize;
    return *this;
}

CTLArray::~CTLArray()
{
    std::free(m_pData);
}

bool CTLArray::Grow()
{
    if (m_stElements < m_stCapacity)
        return true;
    for (;;)
    {
        const unsigned oldCapacity = m_stCapacity;
        const unsigned newCapacity = oldCapacity + m_stGrowBy;
        void* block = nullptr;
        if (newCapacity > oldCapacity) // an overflowing capacity counts as no memory
            block = Reallocate(m_pData, static_cast<std::size_t>(newCapacity) * m_stElementSize);
        if (!block)
        {
            const unsigned step = m_stGrowBy;
            // Halve the step and retry: from 4, the tries are 4, 2 and 1 more elements. A failed
            // realloc leaves the old block intact, so the contents survive.
            m_stGrowBy /= 2;
            if (step > 1)
                continue;
            m_stGrowBy = 1;
            return false;
        }
        m_pData = static_cast<unsigned char*>(block);
        m_stCapacity = newCapacity;
        // The step doubles only once the count exceeds it: growing at 4 elements keeps step 4,
        // growing at 8 makes it 8, giving capacities 8, 12, 20.
        if (m_stGrowBy < kMaxDoublingStep && m_stElements > m_stGrowBy)
            m_stGrowBy *= 2;
        if (m_stElements < m_stCapacity)
            return true;
    }
}

// The element must lie outside this array's storage, since Grow may move the block before the
// bytes are read.
int CTLArray::Add(const void* element)
{
    if (!Grow())
        return -1;
    std::memcpy(ElementAt(m_stElements), element, m_stElementSize);
    m_iCurrent = static_cast<int>(m_stElements);
    ++m_stElements;
    return m_iCurrent;
}

void* CTLArray::GetAt(unsigned index)
{
    TL_ASSERT(index < m_stElements);
    m_iCurrent = static_cast<int>(index);
    return ElementAt(index);
}

// Even this const read writes the mutable m_iCurrent, so threads reading one array need a lock.
const void* CTLArray::GetAt(unsigned index) const
{
    TL_ASSERT(index < m_stElements);
    m_iCurrent = static_cast<int>(index);
    return ElementAt(index);
}

void CTLArray::RemoveAt(unsigned index)
{
    TL_ASSERT(index < m_stElements);
    if (index >= m_stElements) // moving a negative number of elements would wreck the heap
        return;
    std::memmove(ElementAt(index), ElementAt(index + 1),
                 static_cast<std::size_t>(m_stElements - index - 1) * m_stElementSize);
    --m_stElements;
    // Keeps the current index inside the array; removing the last remaining element leaves it at
    // -1.
    if (static_cast<int>(m_stElements) <= m_iCurrent)
        m_iCurrent = static_cast<int>(m_stElements) - 1;
    // Shrinks once the spare room exceeds one step; the first test keeps the unsigned subtraction
    // from wrapping. With capacity 12 and step 8, dropping to 3 elements trims the capacity to 3
    // and the step to 1.
    if (m_stCapacity >= m_stGrowBy && m_stElements < m_stCapacity - m_stGrowBy)
    {
        FreeExtra();
        m_stGrowBy = m_stCapacity / 2;
        if (m_stGrowBy < 1)
            m_stGrowBy = 1;
    }
}

void CTLArray::RemoveAll()
{
    std::free(m_pData);
    m_pData = nullptr;
    m_stElements = 0;
    m_stCapacity = 0;
    m_iCurrent = 0;
}

void CTLArray::Sort(TLCompareFn pfCompare)
{
    TL_ASSERT(pfCompare);
    if (!pfCompare || m_stElements < 2)
        return;
    std::qsort(m_pData, m_stElements, m_stElementSize, pfCompare);
}

// A hit becomes the current element and a miss leaves it unchanged. Among equal elements the
// binary search may return any one of them.
int CTLArray::Find(const void* key, TLCompareFn pfCompare)
{
    if (m_stElements == 0)
        return -1;
    if (!pfCompare)
    {
        for (unsigned i = m_stElements; i-- > 0;)
            if (std::memcmp(key, ElementAt(i), m_stElementSize) == 0)
            {
                m_iCurrent = static_cast<int>(i);
                return m_iCurrent;
            }
        return -1;
    }
    int lo = 0;
    // Signed, because a key below the first element drives hi to -1, which ends the loop.
    int hi = static_cast<int>(m_stElements) - 1;
    while (lo <= hi)
    {
        const int mid = (lo + hi) / 2;
        const int r = pfCompare(key, ElementAt(static_cast<unsigned>(mid)));
        if (r < 0)
            hi = mid - 1;
        else if (r == 0)
        {
            m_iCurrent = mid;
            return mid;
        }
        else
            lo = mid + 1;
    }
    return -1;
}

unsigned CTLArray::FreeExtra()
{
    if (m_stCapacity == m_stElements)
        return 0;
    // One spare element stays allocated so that an empty array still owns a valid block.
    void* block =
        Reallocate(m_pData, (static_cast<std::size_t>(m_stElements) + 1) * m_stElementSize);
    if (!block)
        return 0;
    const unsigned released = m_stElementSize * (m_stCapacity - m_stElements);
    m_pData = static_cast<unsigned char*>(block);
    // The spare is left out of the capacity: with 3 elements the block holds 4, and a later growth
    // by 1 requests that same size.
    m_stCapacity = m_stElements;
    m_stGrowBy = 1;
    return released;
}
