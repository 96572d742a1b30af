#pragma once
// A small growable array of fixed-size elements held as raw bytes and copied by value. It
// grows by a step that doubles as the array grows (4, 8, 12, 20, 36, 68, ... elements) and
// halves while memory is short, and gives memory back after enough removals. The typed arrays
// only fix the element size; elements must be trivially copyable.

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The comparison of Sort and Find: negative, zero or positive as a is below, equal to or above b.
using TLCompareFn = int (*)(const void* a, const void* b);

// The reallocation every array uses (realloc semantics). Tests replace it to simulate memory
// exhaustion; returns the previous one. Null restores the C library's realloc.
using TLReallocFn = void* (*)(void* block, std::size_t bytes);
TLReallocFn SetArrayRealloc(TLReallocFn fn);

class CTLArray
{
public:
    explicit CTLArray(unsigned elementSize);
    CTLArray(const CTLArray& other);
    CTLArray& operator=(const CTLArray& other);
    virtual ~CTLArray();

    // Appends a copy of the element's bytes; returns its index, or -1 when no room could be
    // had (the array is then unchanged).
    virtual int Add(const void* element);
    virtual void Sort(TLCompareFn pfCompare);
    // Without pfCompare: the last element whose bytes equal the key's. With it: binary search
    // of an array sorted by the same function. -1 when not found.
    virtual int Find(const void* key, TLCompareFn pfCompare = nullptr);
    // Trims the storage to the elements in use (plus one spare); returns the bytes released.
    virtual unsigned FreeExtra();

    void* GetAt(unsigned index);
    const void* GetAt(unsigned index) const;
    void RemoveAt(unsigned index);
    void RemoveAll();

    unsigned GetSize() const { return m_stElements; }
    unsigned GetCapacity() const { return m_stCapacity; }
    unsigned GetGrowBy() const { return m_stGrowBy; }
    int GetCurrent() const { return m_iCurrent; }
    unsigned GetElementSize() const { return m_stElementSize; }

protected:
    unsigned m_stGrowBy = 4;
    unsigned m_stElements = 0;
    unsigned m_stCapacity = 0;
    mutable int m_iCurrent = 0;
    unsigned m_stElementSize;
    unsigned char* m_pData = nullptr;

private:
    bool Grow();
    unsigned char* ElementAt(unsigned index) const
    {
        return m_pData + static_cast<std::size_t>(index) * m_stElementSize;
    }
};

// Typed access over the raw array.
template <class T> class CTypedArray : public CTLArray
{
    static_assert(std::is_trivially_copyable_v<T>, "array elements are copied as bytes");

public:
    CTypedArray() : CTLArray(sizeof(T)) {}

    using CTLArray::Add;
    using CTLArray::GetAt;
    int Add(const T& value) { return CTLArray::Add(&value); }
    T& operator[](unsigned index) { return *static_cast<T*>(GetAt(index)); }
    const T& operator[](unsigned index) const { return *static_cast<const T*>(GetAt(index)); }
};

class CArrayShort : public CTypedArray<std::int16_t>
{
};

class CArrayInt : public CTypedArray<std::int32_t>
{
};

class CArrayLong : public CTypedArray<std::int32_t>
{
};

class CArrayDouble : public CTypedArray<double>
{
};

// Arrays of other trivially copyable element types, e.g. TArray<Coord2>.
template <class T> class TArray : public CTypedArray<T>
{
};
