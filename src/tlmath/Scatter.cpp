/*
 * Keeps a set of x, y points in one flat array, tracks their bounding box and draws each point as
 * a cross. The element size settled in the constructor decides which of the three extent arrays
 * applies and which GetExtents overload can succeed. AddPoint widens the extent as it stores, so
 * asking for it never rescans the data. Draw first maps the stored values to device pixels and
 * then strokes the crosses from that list, so points added later appear in the list only after the
 * next Draw.
 */
#include "tlmath/Scatter.h"

#include "platform/Assert.h"

#include <algorithm>
#include <limits>

namespace
{
template <class T> void SetEmpty(T (&extent)[4])
{
    // The box starts inside out, so the first point replaces all four bounds by plain comparison.
    // The upper bounds need lowest(), because min() of a double is the smallest positive value and
    // would hide negative coordinates.
    extent[0] = extent[1] = std::numeric_limits<T>::max();
    extent[2] = extent[3] = std::numeric_limits<T>::lowest();
}

template <class T> bool CopyExtent(const T (&extent)[4], T* xmin, T* ymin, T* xmax, T* ymax)
{
    // A null pointer skips its bound, so a caller may ask for xmax alone.
    if (xmin)
        *xmin = extent[0];
    if (ymin)
        *ymin = extent[1];
    if (xmax)
        *xmax = extent[2];
    if (ymax)
        *ymax = extent[3];
    return true;
}

// The cross of each point: arms of 4 pixels, drawn 3 pixels thick.
constexpr int kCrossArm = 4;
constexpr int kCrossPenWidth = 3;
// The height of the screen's text, in pixels, beside which those sizes were chosen.
constexpr int kScreenTextHeight = 16;
} // namespace

CScatterPlot::CScatterPlot(int iVSize)
{
    TL_ASSERT(iVSize == 2 || iVSize == 4 || iVSize == 8);
    switch (iVSize)
    {
    case 2:
        m_pData = std::make_unique<CArrayShort>();
        break;
    case 4:
        m_pData = std::make_unique<CArrayLong>();
        break;
    default:
        // Past the assertion, any other size becomes 8, which keeps m_iVirtualSize in step with
        // the array created.
        iVSize = 8;
        m_pData = std::make_unique<CArrayDouble>();
        break;
    }
    m_iVirtualSize = iVSize;
    EmptyExtent();
}

CScatterPlot::~CScatterPlot() = default;

void CScatterPlot::EmptyExtent()
{
    SetEmpty(m_sExtent);
    SetEmpty(m_lExtent);
    SetEmpty(m_dExtent);
}

int CScatterPlot::AddPoint(double x, double y)
{
    TL_ASSERT_TEXT(VirtualSize() == static_cast<int>(sizeof(double)),
                   "VirtualSize() == sizeof(double)");
    if (m_pData->GetElementSize() != sizeof(double))
        return -1; // the bytes of a double do not fit the smaller elements
    if (m_pData->Add(&x) < 0)
        return -1;
    if (m_pData->Add(&y) < 0)
    {
        // The x already stored is taken back; left alone, it would make the count odd and pair
        // every later x with the wrong y.
        m_pData->RemoveAt(m_pData->GetSize() - 1);
        return -1;
    }
    // Reached only once both values are stored, so a failed add leaves the extent unchanged. The
    // four tests are independent because the first point has to set minimum and maximum alike.
    if (x < m_dExtent[0])
        m_dExtent[0] = x;
    if (y < m_dExtent[1])
        m_dExtent[1] = y;
    if (x > m_dExtent[2])
        m_dExtent[2] = x;
    if (y > m_dExtent[3])
        m_dExtent[3] = y;
    return PointCount();
}

int CScatterPlot::PointCount() const
{
    return static_cast<int>(m_pData->GetSize() / 2);
}

void CScatterPlot::Clear()
{
    EmptyExtent();
    m_pData->RemoveAll();
    m_devicePoints.RemoveAll();
}

bool CScatterPlot::GetExtents(std::int16_t* xmin, std::int16_t* ymin, std::int16_t* xmax,
                              std::int16_t* ymax)
{
    // With no points the inside-out start values would otherwise be handed out as an extent.
    if (m_pData->GetElementSize() != 2 || PointCount() == 0)
        return false;
    return CopyExtent(m_sExtent, xmin, ymin, xmax, ymax);
}

bool CScatterPlot::GetExtents(std::int32_t* xmin, std::int32_t* ymin, std::int32_t* xmax,
                              std::int32_t* ymax)
{
    if (m_pData->GetElementSize() != 4 || PointCount() == 0)
        return false;
    return CopyExtent(m_lExtent, xmin, ymin, xmax, ymax);
}

bool CScatterPlot::GetExtents(double* pdXmin, double* pdYmin, double* pdXmax, double* pdYmax)
{
    if (m_pData->GetElementSize() != 8 || PointCount() == 0)
        return false;
    return CopyExtent(m_dExtent, pdXmin, pdYmin, pdXmax, pdYmax);
}

double CScatterPlot::ElementAsDouble(unsigned index) const
{
    const void* p = m_pData->GetAt(index);
    switch (m_pData->GetElementSize())
    {
    case 2:
        return *static_cast<const std::int16_t*>(p);
    case 4:
        return *static_cast<const std::int32_t*>(p);
    default:
        return *static_cast<const double*>(p);
    }
}

void CScatterPlot::ComputeDevicePoints()
{
    m_devicePoints.RemoveAll();
    const unsigned count = static_cast<unsigned>(PointCount());
    for (unsigned i = 0; i < count; ++i)
    {
        // Point i lies at elements 2i and 2i + 1, so point 3 reads elements 6 and 7.
        const std::int32_t px = XToDevice(ElementAsDouble(2 * i));
        const std::int32_t py = YToDevice(ElementAsDouble(2 * i + 1));
        if (m_devicePoints.Add(px) < 0)
            break;
        if (m_devicePoints.Add(py) < 0)
        {
            // Dropping the unpaired px leaves whole points only; those before the failure are
            // still drawn.
            m_devicePoints.RemoveAt(m_devicePoints.GetSize() - 1);
            break;
        }
    }
}

void CScatterPlot::DrawCrosses(Canvas& dc)
{
    // Paper has many more pixels to the inch than a screen: there the crosses take the size
    // they have beside the screen's text, measured by the font's height.
    int iArm = kCrossArm;
    int iPen = kCrossPenWidth;
    if (dc.IsPrinting())
    {
        const int iHeight = dc.GetTextMetrics().height;
        // Text 100 pixels high gives an arm of 100 * 4 / 16 = 25 and a pen of 100 * 3 / 16 = 18,
        // rounded down. The maximum keeps small text from shrinking the cross below its screen
        // size.
        iArm = std::max(kCrossArm, iHeight * kCrossArm / kScreenTextHeight);
        iPen = std::max(kCrossPenWidth, iHeight * kCrossPenWidth / kScreenTextHeight);
    }
    const Pen old = dc.SelectPen(Pen{PenStyle::Solid, iPen, m_crColor});
    for (unsigned i = 0; i + 1 < m_devicePoints.GetSize(); i += 2)
    {
        const int px = m_devicePoints[i];
        const int py = m_devicePoints[i + 1];
        dc.MoveTo(px - iArm, py);
        dc.LineTo(px + iArm, py);
        dc.MoveTo(px, py - iArm);
        dc.LineTo(px, py + iArm);
    }
    dc.SelectPen(old);
}

void CScatterPlot::Draw(Canvas& dc)
{
    // Recomputed on each draw, since the transform may have changed since the last one.
    ComputeDevicePoints();
    DrawCrosses(dc);
}
