#pragma once
// The base of everything the plotting library draws: a graphic maps a world window onto a
// device rectangle. Its data type (16-bit, 32-bit or double, told by VirtualSize) is the type of
// the last world window set; the world window and extents are kept in that type.

#include "platform/Canvas.h"

#include <cstdint>

class CGraphic
{
public:
    CGraphic() = default;
    CGraphic(const CGraphic&) = delete;
    CGraphic& operator=(const CGraphic&) = delete;
    virtual ~CGraphic() = default;

    virtual void Draw(Canvas& dc) = 0;

    // The data extent (xmin, ymin, xmax, ymax) in each data type; false when there is no data.
    virtual bool GetExtents(std::int16_t* xmin, std::int16_t* ymin, std::int16_t* xmax,
                            std::int16_t* ymax);
    virtual bool GetExtents(std::int32_t* xmin, std::int32_t* ymin, std::int32_t* xmax,
                            std::int32_t* ymax);
    virtual bool GetExtents(double* pdXmin, double* pdYmin, double* pdXmax, double* pdYmax);

    virtual void SetWorld(std::int16_t xmin, std::int16_t ymin, std::int16_t xmax,
                          std::int16_t ymax);
    virtual void SetWorld(std::int32_t xmin, std::int32_t ymin, std::int32_t xmax,
                          std::int32_t ymax);
    virtual void SetWorld(double xmin, double ymin, double xmax, double ymax);
    virtual void SetDeviceRect(int left, int top, int right, int bottom);

    // Copies the world window into every pointer given.
    void GetWorld(std::int16_t* xmin, std::int16_t* ymin, std::int16_t* xmax,
                  std::int16_t* ymax) const;
    void GetWorld(std::int32_t* xmin, std::int32_t* ymin, std::int32_t* xmax,
                  std::int32_t* ymax) const;
    void GetWorld(double* xmin, double* ymin, double* xmax, double* ymax) const;

    // World to device, truncated toward zero (clamped to the safe pixel range).
    int XToDevice(double x);
    int YToDevice(double y);
    int XToDevice(std::int32_t x) { return XToDevice(static_cast<double>(x)); }
    int YToDevice(std::int32_t y) { return YToDevice(static_cast<double>(y)); }
    int XToDevice(std::int16_t x) { return XToDevice(static_cast<double>(x)); }
    int YToDevice(std::int16_t y) { return YToDevice(static_cast<double>(y)); }

    int VirtualSize() const { return m_iVirtualSize; }
    Rect GetDeviceRect() const { return m_rcDevice; }

    ColorRef GetColor() const { return m_crColor; }
    void SetColor(ColorRef colour) { m_crColor = colour; }

    CGraphic* GetNext() const { return m_pNext; }
    CGraphic* GetParent() const { return m_pParent; }
    void SetNext(CGraphic* next) { m_pNext = next; }
    void SetParent(CGraphic* parent) { m_pParent = parent; }

protected:
    void UpdateTransform();

    // Transform: device = s * world + o, per axis.
    double m_dSx = 1.0;
    double m_dOx = 0.0;
    double m_dSy = 1.0;
    double m_dOy = 0.0;
    bool m_bTransformValid = false;

    Rect m_rcDevice{0, 0, 100, 100};

    // The world window in each data type; the one of VirtualSize is in force.
    std::int16_t m_sWorld[4] = {0, 0, 1, 1};
    std::int32_t m_lWorld[4] = {0, 0, 1, 1};
    double m_dWorld[4] = {0.0, 0.0, 1.0, 1.0};
    int m_iVirtualSize = 8;

    ColorRef m_crColor = 0;
    CGraphic* m_pNext = nullptr;
    CGraphic* m_pParent = nullptr;
};
