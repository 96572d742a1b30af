#pragma once
// A set of points drawn as small crosses. The points are held as x, y, x, y, ... in the data
// type chosen at construction (2: 16-bit, 4: 32-bit, 8: double).

#include "tlmath/Array.h"
#include "tlmath/Graphic.h"

#include <memory>

class CScatterPlot : public CGraphic
{
public:
    explicit CScatterPlot(int iVSize = sizeof(double));
    ~CScatterPlot() override;

    void Draw(Canvas& dc) override;

    using CGraphic::GetExtents;
    bool GetExtents(std::int16_t* xmin, std::int16_t* ymin, std::int16_t* xmax,
                    std::int16_t* ymax) override;
    bool GetExtents(std::int32_t* xmin, std::int32_t* ymin, std::int32_t* xmax,
                    std::int32_t* ymax) override;
    bool GetExtents(double* pdXmin, double* pdYmin, double* pdXmax, double* pdYmax) override;

    // Appends a point (double data only); returns the number of points, or -1 when memory ran
    // out, in which case the data is left as it was.
    int AddPoint(double x, double y);
    int PointCount() const;
    void Clear();

    // The device points of the last Draw: px, py per point.
    const CArrayInt& DevicePoints() const { return m_devicePoints; }

protected:
    // Recomputes the device points from the data with the current transform.
    void ComputeDevicePoints();
    void DrawCrosses(Canvas& dc);

private:
    void EmptyExtent();
    double ElementAsDouble(unsigned index) const;

    std::unique_ptr<CTLArray> m_pData;
    CArrayInt m_devicePoints;
    // The extent of the points added since the last Clear, in the data type.
    std::int16_t m_sExtent[4];
    std::int32_t m_lExtent[4];
    double m_dExtent[4];
};
