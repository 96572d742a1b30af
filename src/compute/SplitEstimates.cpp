/*
 * Splits large hit-probability simulations into chunks that give the same hits as one sequential
 * run. Estimates are added first, Close then fixes their order and the list of chunk starts, one
 * pass per generator fills in the stream positions, and RunChunk claims and counts what the passes
 * have released. The mutex guards the release and claim counters, while atomics count the passes
 * at each start and the chunks left in each estimate.
 */
#include "compute/SplitEstimates.h"

#include <algorithm>

bool SplitEstimates::IsHeavy(const HitSimulation& simulation) const
{
    return simulation.IsEnabled() && simulation.Shots() >= m_iHeavyShots;
}

// The chunk count rounds up. With 16384 shots per chunk, 5 per group and 40000 groups, a chunk has
// 3276 groups and there are 13 chunks. The minimum of 1 keeps a group larger than a chunk from
// giving zero groups and a division by zero.
SplitEstimates::Estimate::Estimate(int iOrder_, const Ballistics& b, Completion done_,
                                   int iChunkShots)
    : iOrder(iOrder_), engine(b), simulation(b), shooter(b, 0), done(std::move(done_)),
      iChunkGroups(std::max(1, iChunkShots / simulation.ShotsPerGroup())),
      iChunks((simulation.Groups() + iChunkGroups - 1) / iChunkGroups),
      hits(static_cast<std::size_t>(iChunks), 0), nLeft(iChunks)
{
}

int SplitEstimates::Add(int iOrder, const Ballistics& b, Completion done)
{
    auto estimate = std::make_unique<Estimate>(iOrder, b, std::move(done), m_iChunkShots);
    const int iChunks = estimate->iChunks;
    std::lock_guard lock(m_mutex);
    m_estimates.push_back(std::move(estimate));
    return iChunks;
}

bool SplitEstimates::Empty() const
{
    std::lock_guard lock(m_mutex);
    return m_estimates.empty();
}

void SplitEstimates::Close()
{
    std::lock_guard lock(m_mutex);
    std::sort(m_estimates.begin(), m_estimates.end(),
              [](const auto& a, const auto& b) { return a->iOrder < b->iOrder; });
    for (const auto& e : m_estimates)
        for (int k = 0; k < e->iChunks; ++k)
            m_startShots.push_back(e->StartShot(k));
    // Estimates share starts, shot 0 at least, so duplicates go and each pass stops once per
    // distinct shot.
    std::sort(m_startShots.begin(), m_startShots.end());
    m_startShots.erase(std::unique(m_startShots.begin(), m_startShots.end()), m_startShots.end());
    m_positions.assign(m_startShots.size(), CShot::StreamStart(0));
    m_passesAt = std::make_unique<std::atomic<int>[]>(m_startShots.size());
}

void SplitEstimates::FindStarts(int iGenerator, const std::atomic<bool>& cancelled,
                                const std::function<void(int)>& release)
{
    // Each pass writes only its own generator's state in the positions, each before the chunks
    // that start there are released; the chunks read them after their claim.
    CShot::Position position = CShot::StreamStart(0);
    std::int64_t iAt = 0;
    for (std::size_t i = 0; i < m_startShots.size() && !cancelled.load(); ++i)
    {
        // Advances by the distance from the previous start: for starts 0, 16380 and 32760 the
        // steps are 0, 16380 and 16380. Ascending order keeps the difference from going negative.
        CShot::AdvanceGenerator(position, iGenerator,
                                static_cast<std::uint64_t>(m_startShots[i] - iAt));
        iAt = m_startShots[i];
        CShot::CopyGenerator(position, iGenerator, m_positions[i]);
        // The last pass to get here releases the chunks that start here.
        if (m_passesAt[i].fetch_add(1) + 1 == CShot::STREAM_GENERATORS)
            if (const int n = ReleaseUpTo(iAt))
                release(n);
    }
    // The last pass to end releases what a cancel left.
    if (m_nPassesEnded.fetch_add(1) + 1 == CShot::STREAM_GENERATORS)
        if (const int n = ReleaseUpTo(INT64_MAX))
            release(n);
}

// The iReleased counters persist, so each chunk is counted once even when calls from different
// passes arrive out of order. A call for a later start may take an earlier start's chunks too,
// since every pass has already gone by that one; the earlier call then answers 0.
int SplitEstimates::ReleaseUpTo(std::int64_t iShot)
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& e : m_estimates)
        for (; e->iReleased < e->iChunks && e->StartShot(e->iReleased) <= iShot; ++e->iReleased)
            ++n;
    return n;
}

void SplitEstimates::RunChunk(const std::atomic<bool>& cancelled)
{
    Estimate* e = nullptr;
    int k = 0;
    {
        std::lock_guard lock(m_mutex);
        for (const auto& candidate : m_estimates)
            if (candidate->iClaimed < candidate->iReleased)
            {
                e = candidate.get();
                k = e->iClaimed++;
                break;
            }
    }
    if (!e) // more runs than releases: nothing to do
        return;
    // After a cancel, chunks are released whose start positions may never have been filled in, so
    // they must not fire. They still count down nLeft below.
    if (cancelled.load())
        e->bSkipped.store(true);
    else
    {
        const std::int64_t iStart = e->StartShot(k);
        const auto at = std::lower_bound(m_startShots.begin(), m_startShots.end(), iStart);
        CShot shot = e->shooter;
        shot.Restart(m_positions[static_cast<std::size_t>(at - m_startShots.begin())]);
        // In the example of 13 chunks, the last one gets 40000 - 12 * 3276 = 688 groups.
        const int iGroups = std::min(e->iChunkGroups, e->simulation.Groups() - k * e->iChunkGroups);
        e->hits[static_cast<std::size_t>(k)] = e->simulation.CountHits(shot, iGroups);
    }
    // fetch_sub answers the value before the subtraction, so 1 marks the last chunk, when every
    // hit count is in place.
    if (e->nLeft.fetch_sub(1) != 1 || e->bSkipped.load() || cancelled.load())
        return;
    int iHits = 0;
    for (int h : e->hits)
        iHits += h;
    e->engine.StoreHitProbability(e->simulation.Estimate(iHits));
    e->done(e->engine);
}
