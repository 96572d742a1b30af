#pragma once
// The one conversion of computed pixel positions to integers. A plain cast is undefined for
// NaN, infinities and values outside int, and positions come from file and field values that
// may be absurd. Truncates toward zero like the cast, but keeps the result within
// +-kPixelLimit (2^27, a coordinate space far beyond any page yet with room for sums and
// differences of positions in int), and maps NaN to 0.

constexpr int kPixelLimit = 1 << 27;

constexpr int TruncPixel(double value)
{
    if (value != value) // NaN
        return 0;
    if (value >= static_cast<double>(kPixelLimit))
        return kPixelLimit;
    if (value <= -static_cast<double>(kPixelLimit))
        return -kPixelLimit;
    return static_cast<int>(value);
}
