#pragma once
// Uniform and normal random generators. Every result is reproducible from the seed on any
// machine: the state is held in fixed-width unsigned integers and all arithmetic wraps
// modulo 2^32.

#include <cstdint>

// The side-by-side kernels a normal generator steps with: four lanes of the compiler's generic
// vectors on any processor, or eight (and four beside them) with AVX2 and fused multiply-add.
// Both give the same values to the last bit. Each generator carries its own choice, made when
// it is constructed and passed on from there; nothing chooses for the whole program.
enum class RandKernel : std::uint8_t
{
    FourLanes,
    EightLanes
};
// The widest kernel this processor runs.
RandKernel WidestRandKernel();
// kernel where this processor runs it, the widest it runs otherwise.
RandKernel RunnableRandKernel(RandKernel kernel);

// Combined generator: a congruential part, a xorshift part and an add-with-carry pair.
class Random
{
public:
    Random();
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    // Draws from 0..ulMax (respectively 0..dMax) without changing the lasting setting.
    virtual std::uint32_t NextInt(std::uint32_t ulMax);
    virtual double NextReal(double dMax);
    virtual ~Random();
    virtual double SetMaxReal(double dMax);
    virtual std::uint32_t SetMax(std::uint32_t ulMax);
    // Uniform in 0..max, by rejection on the top bits.
    virtual std::uint32_t NextInt() { return DrawInt(); }
    // Uniform in 0..max real (1 + 2^-32 at most beyond it).
    virtual double NextReal() { return DrawReal(); }
    virtual void Seed(std::uint32_t ulSeed);
    // Steps over n raw outputs, as n calls of Next would (RandPosition.cpp).
    void Skip(std::uint64_t n);

    // One raw 32-bit output of the combined generator. Inline: the normal generator draws
    // about forty of them per deviate.
    std::uint32_t Next()
    {
        m_ulX ^= m_ulX << 13;
        m_ulX ^= m_ulX >> 17;
        m_ulX ^= m_ulX << 5;
        // The carry out of z + 2w + carry, found from the top bits without wider arithmetic.
        m_ulT = (m_ulZ >> 2) + (m_ulW >> 3) + (m_ulCarry >> 2);
        const std::uint32_t s = m_ulZ + 2u * m_ulW + m_ulCarry;
        m_ulLast = s;
        m_ulZ = m_ulW;
        m_ulW = s;
        m_ulCarry = m_ulT >> 30;
        m_ulC = 69069u * m_ulC + 1u;
        return m_ulX + s + m_ulC;
    }

    // The whole state of the generator, for drawing several generators side by side.
    struct State
    {
        std::uint32_t c, x, z, w, carry, t, last;
    };
    State GetState() const { return {m_ulC, m_ulX, m_ulZ, m_ulW, m_ulCarry, m_ulT, m_ulLast}; }
    void SetState(const State& s)
    {
        m_ulC = s.c;
        m_ulX = s.x;
        m_ulZ = s.z;
        m_ulW = s.w;
        m_ulCarry = s.carry;
        m_ulT = s.t;
        m_ulLast = s.last;
    }

    // The real value NextReal forms from two consecutive outputs a and b with max real dMax.
    static double RealOf(std::uint32_t a, std::uint32_t b, double dMax)
    {
        const double D = 4294967295.0;
        return ((a / D + b) * dMax) / D;
    }

    std::uint32_t GetMax() const { return m_ulMax; }
    int GetShift() const { return m_iShift; }
    double GetMaxReal() const { return m_dMaxReal; }

protected:
    // The uniform draws themselves, callable without virtual dispatch.
    std::uint32_t DrawInt()
    {
        // At least half of the shifted values lie within 0..max, so the rejection ends
        // quickly. A shift of 32 (max 0) leaves only the value 0.
        std::uint32_t v;
        do
            v = static_cast<std::uint32_t>(static_cast<std::uint64_t>(Next()) >> m_iShift);
        while (v > m_ulMax);
        return v;
    }
    double DrawReal()
    {
        const std::uint32_t a = Next();
        const std::uint32_t b = Next();
        return RealOf(a, b, m_dMaxReal);
    }

private:
    std::uint32_t m_ulC; // congruential part
    std::uint32_t m_ulX; // xorshift part
    std::uint32_t m_ulZ; // add-with-carry pair
    std::uint32_t m_ulW;
    std::uint32_t m_ulCarry; // carry of the add-with-carry part
    std::uint32_t m_ulT;     // the next carry, before it is reduced to one bit
    std::uint32_t m_ulLast;  // last add-with-carry sum
    std::uint32_t m_ulMax;
    int m_iShift; // right shift that brings the top set bit of max to bit 31
    double m_dMaxReal;
};

// Approximately normal deviates: the sum of twelve uniform deviates from twelve generators,
// chosen at random by the selector (this object's own uniform part), minus 6.
class RandomNormal : public Random
{
public:
    static constexpr int NUM_RAND = 12;

    RandomNormal(double dStdDev = 1.0, double dMean = 0.0, RandKernel kernel = WidestRandKernel());
    RandomNormal(const RandomNormal&) = default;
    RandomNormal& operator=(const RandomNormal&) = default;
    ~RandomNormal() override;

    using Random::NextInt;
    using Random::NextReal;
    // The normal deviate rounded half up and reduced to its low 32 bits.
    std::uint32_t NextInt() override;
    double NextReal() override;
    // The next n deviates of each of up to four generators, drawn side by side: ppOut[g][k]
    // is what the k-th of n calls of ppGens[g]->NextReal() would give. The selectors step
    // with the first generator's kernel; each generator's values with its own.
    static constexpr int MAX_SIDE_BY_SIDE = 4;
    static void NextRealsSideBySide(RandomNormal* const* ppGens, double* const* ppOut, int iGens,
                                    int n);
    // The same for up to MAX_SIDE_BY_SIDE - 1 generators, and beside them the next n uniform
    // reals of a plain generator: pUniformOut[k] is what the k-th of n calls of
    // uniform.Random::NextReal() would give.
    static void NextRealsSideBySide(RandomNormal* const* ppGens, double* const* ppOut, int iGens,
                                    int n, Random& uniform, double* pUniformOut);
    void Seed(std::uint32_t ulSeed) override;

    // The kernel this generator steps with (RunnableRandKernel of the one asked for).
    RandKernel GetKernel() const { return m_kernel; }
    void SetKernel(RandKernel kernel) { m_kernel = RunnableRandKernel(kernel); }

    // Where a stream of deviates stands: the selector's and the twelve generators' states as if
    // every deviate so far had been drawn value by value, nothing drawn ahead. Found by stepping
    // alone, without forming a value, so a stream can be restarted part way (RandPosition.cpp).
    struct Position
    {
        State selector;
        State values[NUM_RAND];
    };
    // The position while nothing is drawn ahead (as right after Seed); false otherwise.
    bool GetPosition(Position& p) const;
    // Moves p on by n deviates drawn with this generator's selector setting.
    void Advance(Position& p, std::uint64_t n) const;
    // Continues from p with nothing drawn ahead: the next deviates are those that follow p.
    void SetPosition(const Position& p);

    void SetMean(double dMean) { m_dMean = dMean; }
    void SetStdDev(double dStdDev) { m_dStdDev = dStdDev; }
    double GetMean() const { return m_dMean; }
    double GetStdDev() const { return m_dStdDev; }

private:
    // Each generator's uniform values are drawn ahead of use, for all twelve side by side,
    // and taken in their order: the sequence is the same as drawing them one by one. When
    // a generator has none left, every generator with no more than AHEAD - BATCH unused
    // values gets BATCH more. Each buffer is a ring; its head and end count values modulo
    // 2^32 (AHEAD divides that).
    static constexpr std::uint32_t AHEAD = 256;
    static constexpr std::uint32_t BATCH = 64;
    void Refill();
    // The uniform value (less 0.5) a choice of generator i gives.
    double TakeValue(std::uint32_t i);
    // NextRealsSideBySide, with the plain generator pUniform (if not null) in a free lane.
    static void DrawSideBySide(RandomNormal* const* ppGens, double* const* ppOut, int iGens, int n,
                               Random* pUniform, double* pUniformOut);
    // The deviates of n consecutive groups of NUM_RAND choices.
    void SumChoices(const std::uint32_t* pChoice, int n, double* pOut);
    // The fewest values any generator has drawn ahead and not yet taken.
    std::uint32_t FewestAhead() const;

    Random m_rand[NUM_RAND];          // their states; the values are formed in Refill
    double m_dAhead[NUM_RAND][AHEAD]; // the values less 0.5, as they enter the sum
    std::uint32_t m_ulHead[NUM_RAND]; // next unused value of m_dAhead[i]
    std::uint32_t m_ulEnd[NUM_RAND];  // end of the values of m_dAhead[i]
    double m_dMean;
    double m_dStdDev;
    RandKernel m_kernel;
};
