#pragma once
// The heavy hit-probability estimates of one computation, each split into chunks of consecutive
// groups that run as tasks of their own, so that a single column's million shots use every
// core and a cancel stops it within a chunk's time.
//
// Every estimate's stream of shots starts from the same fixed seed, so one pass along it (the
// cheap one: the generators are stepped, no value is formed; each of the shooter's four
// generators on a thread of its own) finds where every chunk of every estimate starts. Chunks are
// released as the pass reaches them and are claimed in the order of the estimates, so the earlier
// columns or points complete first. The last chunk of an estimate to finish stores hits / groups,
// exactly the sequential estimate, in the estimate's engine and hands that engine on.

#include "engine/Ballistics.h"
#include "engine/HitSimulation.h"
#include "engine/Shot.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class SplitEstimates
{
public:
    // What a completed estimate's engine is handed to, its hit probability stored.
    using Completion = std::function<void(Ballistics&)>;

    // Estimates of fewer shots run whole (splitting them gains little); a chunk fires about
    // CHUNK_SHOTS shots, a few milliseconds' work.
    static constexpr std::int64_t HEAVY_SHOTS = 200000;
    static constexpr int CHUNK_SHOTS = 16384;
    explicit SplitEstimates(std::int64_t iHeavyShots = HEAVY_SHOTS, int iChunkShots = CHUNK_SHOTS)
        : m_iHeavyShots(iHeavyShots), m_iChunkShots(iChunkShots)
    {
    }

    // Whether a simulation is worth splitting.
    bool IsHeavy(const HitSimulation& simulation) const;

    // Adds the estimate of b's hit probability; iOrder ranks it among the others when
    // chunks are claimed. Answers its number of chunks. Safe to call from several threads, until
    // Close.
    int Add(int iOrder, const Ballistics& b, Completion done);
    bool Empty() const;

    // No more estimates: plans where the chunks start.
    void Close();
    // The pass along the stream, one for each of the CShot::STREAM_GENERATORS generators; they may
    // run at once (call once for each): calls release(n) each time n more chunks may start, until
    // all have been released. Once cancelled is set the passes find no more starts, and the last
    // one to end releases every chunk left, so that the releases always add up to the chunks.
    void FindStarts(int iGenerator, const std::atomic<bool>& cancelled,
                    const std::function<void(int)>& release);
    // Claims a released chunk and counts its hits, unless cancelled is set; the last chunk of an
    // estimate to finish completes it, if none was skipped. Call once per released chunk.
    void RunChunk(const std::atomic<bool>& cancelled);

private:
    struct Estimate
    {
        Estimate(int iOrder, const Ballistics& b, Completion done, int iChunkShots);

        int iOrder;
        Ballistics engine;
        HitSimulation simulation;
        CShot shooter; // copied by each chunk, then restarted at the chunk's first shot
        Completion done;
        int iChunkGroups; // groups per chunk; the last one may have fewer
        int iChunks;
        int iReleased = 0; // guarded by m_mutex
        int iClaimed = 0;  // guarded by m_mutex
        std::vector<int> hits;
        std::atomic<int> nLeft;
        std::atomic<bool> bSkipped{false};

        std::int64_t StartShot(int k) const
        {
            return static_cast<std::int64_t>(k) * iChunkGroups * simulation.ShotsPerGroup();
        }
    };
    // Releases the chunks that start at or before shot iShot; answers how many.
    int ReleaseUpTo(std::int64_t iShot);

    const std::int64_t m_iHeavyShots;
    const int m_iChunkShots;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Estimate>> m_estimates;
    // The shots at which chunks start, ascending, and the stream's position there, each generator's
    // state filled in by its pass before the chunks that start there are released.
    std::vector<std::int64_t> m_startShots;
    std::vector<CShot::Position> m_positions;
    std::unique_ptr<std::atomic<int>[]> m_passesAt; // passes that have reached each start
    std::atomic<int> m_nPassesEnded{0};
};
