// The lead on a moving target: its speed across the line of fire times the time of flight,
// worked by hand from the independently computed report of "sample_range_308_long" (time of
// flight 0.686 s at 500 yd and 1.739 s at 1000 yd, each to half a millisecond).

#include "compute/HeadlessReport.h"
#include "compute/ShotsJob.h"
#include "compute/WorkerPool.h"
#include "document/DocumentFile.h"
#include "document/KivraDoc.h"
#include "engine/DragTables.h"
#include "platform/Archive.h"
#include "support/ReferenceFlight.h"
#include "tlmath/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr double PI = 3.14159265358979323846;

struct MovingTarget
{
    explicit MovingTarget(double dMph, double dDegrees)
    {
        Archive ar =
            Archive::FromFile(std::string(KIVRA_TEST_DATA) + "/fixtures/sample_range_308_long.kvd");
        LoadDocument(doc, ar);
        Conditions c = doc.GetBallistics().GetConditions();
        c.SetTargetSpeed(dMph * 0.44704);
        c.SetTargetDirection(dDegrees * PI / 180);
        doc.SetConditions(c, false);
    }
    double At(double dYards, VariableId id)
    {
        Ballistics b = doc.GetBallistics();
        b.CalcAtRange(dYards * 3 * 12 * 0.0254);
        return VariableTable[id].Get(b);
    }
    IndependentVariableList list;
    CKivraDoc doc{list};
};
} // namespace

TEST(Lead, IsTheCrossingSpeedTimesTheTimeOfFlight)
{
    struct Case
    {
        double dMph, dDegrees, dYards, dTime;
    };
    // 5 mph straight across, and 10 mph at 30 degrees (5 mph across); 5 mph to the left.
    const Case cases[] = {{5, 90, 500, 0.686},
                          {5, 90, 1000, 1.739},
                          {10, 30, 500, 0.686},
                          {5, 270, 500, -0.686},
                          {5, 270, 1000, -1.739}};
    for (const Case& c : cases)
    {
        MovingTarget t(c.dMph, c.dDegrees);
        const double dLeadM = 5 * 0.44704 * c.dTime; // metres to the right
        const double dSlackM = 5 * 0.44704 * 0.0005;
        const double dRangeM = c.dYards * 0.9144;
        EXPECT_NEAR(dLeadM / 0.0254, t.At(c.dYards, VAR_LEAD_IN), dSlackM / 0.0254)
            << c.dMph << " mph at " << c.dDegrees;
        EXPECT_NEAR(std::atan(dLeadM / dRangeM) * 180 / PI * 60, t.At(c.dYards, VAR_LEAD_MOA),
                    dSlackM / dRangeM * 180 / PI * 60);
        EXPECT_NEAR(std::atan(dLeadM / dRangeM) * 1000, t.At(c.dYards, VAR_LEAD_MILS),
                    dSlackM / dRangeM * 1000);
    }
}

TEST(Lead, RowsStandAfterTheWindageRowsOnlyForAMovingTarget)
{
    MovingTarget t(5, 90);
    const IndependentVariable& range = t.doc.GetCurrentEntry();
    const std::vector<int> rows(range.Dependents().begin(), range.Dependents().end());
    const auto windage = std::find(rows.begin(), rows.end(), VAR_WINDAGE_MILS);
    ASSERT_NE(windage, rows.end());
    EXPECT_EQ((std::vector<int>{VAR_LEAD_IN, VAR_LEAD_MOA, VAR_LEAD_MILS}),
              std::vector<int>(windage + 1, windage + 4));
    // 1000 yd: 5 mph x 1.739 s = 3.887 m = 153.03 in, to the right.
    const std::string report = HeadlessTableReport(t.doc);
    EXPECT_NE(std::string::npos, report.find("\nLead (inches)")) << report;
    EXPECT_NE(std::string::npos, report.find("R153.0")) << report;

    Conditions still = t.doc.GetBallistics().GetConditions();
    still.SetTargetSpeed(0);
    t.doc.SetConditions(still, false);
    EXPECT_EQ(rows.size() - 3, t.doc.GetCurrentEntry().Dependents().size());
}

// The shots job works the lead out at the target range and stores it with the shots: with the
// zone model's time of flight (0.686 s at 500 yd, from the report above), and with the drag
// table's in a head wind, whose time comes from an independent integration of the flight.
TEST(Lead, TheShotsJobStoresTheLeadAtTheTargetRange)
{
    MovingTarget t(5, 90);
    const double dRangeM = 500 * 0.9144;
    t.doc.SetTargetRange(dRangeM);
    WorkerPool pool(2);
    const auto shoot = [&]
    {
        auto job = std::make_shared<ShotsJob>(t.doc);
        ShotsJob::Start(job, pool);
        job->Wait();
        EXPECT_TRUE(job->StoreInto(t.doc));
        return t.doc.GetShots().m_lead;
    };

    const double dCrossing = 5 * 0.44704;
    const std::optional<ShotLead> zone = shoot();
    ASSERT_TRUE(zone);
    EXPECT_NEAR(dCrossing * 0.686, zone->dDistance, dCrossing * 0.0005);
    EXPECT_NEAR(std::atan(dCrossing * 0.686 / dRangeM), zone->dAngle, dCrossing * 0.0005 / dRangeM);

    t.doc.SetDragModel(DragModel::G1);
    EXPECT_FALSE(t.doc.GetShots().m_lead); // to be worked out again with the shots
    const std::optional<ShotLead> calm = shoot();
    Conditions head = t.doc.GetBallistics().GetConditions();
    head.SetWind(10 * 0.44704, PI);
    t.doc.SetConditions(head, false);
    ReferenceFlight ref{GetDragFunction(DragModel::G1), t.doc.GetBallistics().PointMassLoadFor()};
    const std::vector<PointMassState> flight = ref.At({dRangeM}, 1e-4);
    ASSERT_EQ(1u, flight.size());
    const std::optional<ShotLead> g1 = shoot();
    ASSERT_TRUE(calm && g1);
    EXPECT_NEAR(dCrossing * flight[0].dTime, g1->dDistance, dCrossing * 1e-5);
    // The head wind slows the bullet: it flies longer, and the target crosses further.
    EXPECT_GT(g1->dDistance, calm->dDistance + dCrossing * 1e-3);

    // A standing target has no lead.
    Conditions still = head;
    still.SetTargetSpeed(0);
    t.doc.SetConditions(still, false);
    EXPECT_FALSE(shoot());
}
