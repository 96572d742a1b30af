/*
 * Stores a world window and a device rectangle and converts world coordinates to pixels with a
 * scale and offset per axis. The setters only record values and mark the transform stale; the
 * first conversion afterwards rebuilds it through UpdateTransform. Derived code that writes the
 * window or rectangle members directly must clear m_bTransformValid too, or conversions keep using
 * the old mapping.
 */
#include "tlmath/Graphic.h"

#include "platform/PixelMath.h"

namespace
{
template <class T> void CopyWorld(const T (&world)[4], T* xmin, T* ymin, T* xmax, T* ymax)
{
    if (xmin)
        *xmin = world[0];
    if (ymin)
        *ymin = world[1];
    if (xmax)
        *xmax = world[2];
    if (ymax)
        *ymax = world[3];
}
} // namespace

// The outputs are left unwritten, so a caller must test the result before reading them.
bool CGraphic::GetExtents(std::int16_t*, std::int16_t*, std::int16_t*, std::int16_t*)
{
    return false;
}

bool CGraphic::GetExtents(std::int32_t*, std::int32_t*, std::int32_t*, std::int32_t*)
{
    return false;
}

bool CGraphic::GetExtents(double*, double*, double*, double*)
{
    return false;
}

void CGraphic::SetWorld(std::int16_t xmin, std::int16_t ymin, std::int16_t xmax, std::int16_t ymax)
{
    m_sWorld[0] = xmin;
    m_sWorld[1] = ymin;
    m_sWorld[2] = xmax;
    m_sWorld[3] = ymax;
    // The size in bytes of the coordinate type selects the array UpdateTransform reads. The other
    // two arrays keep their earlier values.
    m_iVirtualSize = 2;
    m_bTransformValid = false;
}

void CGraphic::SetWorld(std::int32_t xmin, std::int32_t ymin, std::int32_t xmax, std::int32_t ymax)
{
    m_lWorld[0] = xmin;
    m_lWorld[1] = ymin;
    m_lWorld[2] = xmax;
    m_lWorld[3] = ymax;
    m_iVirtualSize = 4;
    m_bTransformValid = false;
}

void CGraphic::SetWorld(double xmin, double ymin, double xmax, double ymax)
{
    m_dWorld[0] = xmin;
    m_dWorld[1] = ymin;
    m_dWorld[2] = xmax;
    m_dWorld[3] = ymax;
    m_iVirtualSize = 8;
    m_bTransformValid = false;
}

void CGraphic::SetDeviceRect(int left, int top, int right, int bottom)
{
    m_rcDevice = Rect{left, top, right, bottom};
    m_bTransformValid = false;
}

void CGraphic::GetWorld(std::int16_t* xmin, std::int16_t* ymin, std::int16_t* xmax,
                        std::int16_t* ymax) const
{
    CopyWorld(m_sWorld, xmin, ymin, xmax, ymax);
}

void CGraphic::GetWorld(std::int32_t* xmin, std::int32_t* ymin, std::int32_t* xmax,
                        std::int32_t* ymax) const
{
    CopyWorld(m_lWorld, xmin, ymin, xmax, ymax);
}

void CGraphic::GetWorld(double* xmin, double* ymin, double* xmax, double* ymax) const
{
    CopyWorld(m_dWorld, xmin, ymin, xmax, ymax);
}

void CGraphic::UpdateTransform()
{
    double xmin, ymin, xmax, ymax;
    switch (m_iVirtualSize)
    {
    case 2:
        xmin = m_sWorld[0], ymin = m_sWorld[1], xmax = m_sWorld[2], ymax = m_sWorld[3];
        break;
    case 4:
        xmin = m_lWorld[0], ymin = m_lWorld[1], xmax = m_lWorld[2], ymax = m_lWorld[3];
        break;
    default:
        xmin = m_dWorld[0], ymin = m_dWorld[1], xmax = m_dWorld[2], ymax = m_dWorld[3];
        break;
    }
    // Device y grows downward: ymin maps to the bottom edge, ymax to the top edge.
    const double dx = xmax - xmin;
    // A window of zero width would divide by zero, so the scale falls back to 1: a point 3 units
    // right of xmin lands 3 pixels right of the left edge.
    m_dSx = dx == 0 ? 1.0 : (static_cast<double>(m_rcDevice.right) - m_rcDevice.left) / dx;
    // Solves s * xmin + o = left, so the scale must be set first. World 10 to 20 on pixels 0 to
    // 100 gives scale 10 and offset -100, and x = 15 maps to 50.
    m_dOx = m_rcDevice.left - m_dSx * xmin;
    const double dy = ymax - ymin;
    // The scale is negative for an upright window: world 0 to 1 on top 0, bottom 100 gives scale
    // -100 and offset 100, so y = 0.25 maps to 75.
    m_dSy = dy == 0 ? 1.0 : (static_cast<double>(m_rcDevice.top) - m_rcDevice.bottom) / dy;
    m_dOy = m_rcDevice.bottom - m_dSy * ymin;
    m_bTransformValid = true;
}

int CGraphic::XToDevice(double x)
{
    if (!m_bTransformValid)
        UpdateTransform();
    return TruncPixel(m_dSx * x + m_dOx);
}

int CGraphic::YToDevice(double y)
{
    if (!m_bTransformValid)
        UpdateTransform();
    return TruncPixel(m_dSy * y + m_dOy);
}
