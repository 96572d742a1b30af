/*
 * Validates measured drag curves and keeps one lasting copy of each distinct curve that can be
 * flown. Check tests the points, then the reference values if the form needs them, and returns an
 * empty string for a good curve or the reason it fails. InternDragCurve relies on Check and on
 * operator== to accept a curve and find its earlier copy.
 */
#include "engine/DragCurve.h"

#include "platform/NumberText.h"
#include "tlmath/Units.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <string_view>

DragCurve::DragCurve()
{
    SetIdentityDefaults();
    m_bUser = true;
}

std::string DragCurve::Check() const
{
    std::string why = CheckCurvePoints(m_Points);
    if (!why.empty() || m_Form != DragCurveForm::OwnDrag)
        return why;
    // Written as a negated comparison so that NaN fails too; isfinite then stops infinity.
    if (!(m_dDiameter > 0) || !std::isfinite(m_dDiameter))
        return "the reference diameter is not a positive number";
    if (!(m_dMass > 0) || !std::isfinite(m_dMass))
        return "the reference mass is not a positive number";
    return {};
}

bool DragCurve::operator==(const DragCurve& other) const
{
    // Names and notes count as well, so the same points under another name are a different curve.
    // The string_view makes those comparisons go by text, not by address.
    const auto same = [](const DragPoint& a, const DragPoint& b)
    { return a.dMach == b.dMach && a.dCd == b.dCd; };
    return m_Form == other.m_Form && m_dDiameter == other.m_dDiameter && m_dMass == other.m_dMass &&
           std::equal(m_Points.begin(), m_Points.end(), other.m_Points.begin(),
                      other.m_Points.end(), same) &&
           std::string_view(GetName()) == other.GetName() &&
           std::string_view(GetNotes()) == other.GetNotes();
}

bool DragCurveFormFromNumber(std::uint32_t number, DragCurveForm& form)
{
    // OwnDrag must stay the highest enumerator for this range test to hold. On failure form is
    // left unchanged.
    if (number > static_cast<std::uint32_t>(DragCurveForm::OwnDrag))
        return false;
    form = static_cast<DragCurveForm>(number);
    return true;
}

std::string CheckCurvePoint(const DragPoint& point, const DragPoint* previous)
{
    if (!std::isfinite(point.dMach) || point.dMach < 0)
        return "the Mach number " + FormatNumber("%g", point.dMach) +
               " is not a number of 0 or more";
    if (!std::isfinite(point.dCd) || !(point.dCd > 0))
        return "the drag coefficient " + FormatNumber("%g", point.dCd) +
               " is not a positive number";
    // Equal Mach numbers fail as well: 1.0 after 1.0 does not rise.
    if (previous && !(point.dMach > previous->dMach))
        return "the Mach number " + FormatNumber("%g", point.dMach) + " does not rise above " +
               FormatNumber("%g", previous->dMach) + " before it";
    return {};
}

std::string CheckCurveCount(std::size_t count)
{
    if (count >= static_cast<std::size_t>(DragCurve::MIN_POINTS) &&
        count <= static_cast<std::size_t>(DragCurve::MAX_POINTS))
        return {};
    // The limits are spelled out in this text, so change it together with MIN_POINTS and
    // MAX_POINTS.
    return (count == 0   ? std::string("there are no points")
            : count == 1 ? std::string("there is only one point")
                         : "there are " + std::to_string(count) + " points") +
           "; a drag curve has 2 to 500";
}

std::string CheckCurvePoints(std::span<const DragPoint> points)
{
    // Points are checked before their count, so a bad point is reported first. Messages number
    // points from 1.
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        std::string why = CheckCurvePoint(points[i], i ? &points[i - 1] : nullptr);
        if (!why.empty())
            return "point " + std::to_string(i + 1) + ": " + why;
    }
    return CheckCurveCount(points.size());
}

const FlownCurve* InternDragCurve(const DragCurve& curve)
{
    if (!curve.Check().empty())
        return nullptr;
    // Kept to the end of the run: the elements of a deque stay where they are as it grows.
    static std::mutex lock;
    // Never deleted, so the returned pointers stay valid even while other statics are destroyed.
    static auto* kept = new std::deque<FlownCurve>;
    const std::lock_guard<std::mutex> hold(lock);
    for (const FlownCurve& f : *kept)
        if (f.curve == curve)
            return &f;
    const std::vector<DragPoint>& p = curve.GetPoints();
    const double d = Units::MetresToInches(curve.GetDiameter());
    // Pounds over square inches: 168 grains is 0.024 lb, and 0.024 / 0.308² gives about 0.253.
    const double bc = curve.GetForm() == DragCurveForm::OwnDrag
                          ? Units::KgToPounds(curve.GetMass()) / (d * d)
                          : 0.0;
    kept->push_back(FlownCurve{curve, DragFunction(p.data(), static_cast<int>(p.size())), bc});
    return &kept->back();
}
