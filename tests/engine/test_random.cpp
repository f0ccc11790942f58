// The seeded random source: its ranges and both their ends, the bell shape, and the sequence a
// seed gives, written out so that a change of algorithm (or a standard library's distribution
// slipping back in) is seen: the same seed must play the same match on every platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/random.hpp"

using engine::Random;

namespace {

TEST(Random, ASeedGivesTheSameNumbersWrittenHere) {
    // The raw words are std::mt19937's, which the standard fixes.
    Random raw(5489);
    for (int i = 1; i < 10000; ++i) raw.Next();
    EXPECT_EQ(raw.Next(), 4123659995u);

    Random random(1);
    EXPECT_EQ(random.Next(), 1791095845u);
    // Hexadecimal, to the last bit: 0.997184813, 0.000114381080, -1.71249306.
    EXPECT_EQ(random.Range(0.0f, 1.0f), 0x1.fe8f02p-1f);
    EXPECT_EQ(random.Range(10, 15), 14);
    EXPECT_EQ(random.Between(1, 50), 19);
    EXPECT_EQ(random.Unit(), 0x1.dfbfcp-14);
    EXPECT_EQ(random.Normal(0.0f, 1.0f), -0x1.b665f2p+0f);
}

TEST(Random, ASeedRepeatsItsSequenceAndAnotherSeedDoesNot) {
    Random a(99);
    Random b(99);
    Random other(100);
    std::vector<float> fromA, fromB, fromOther;
    for (int i = 0; i < 8; ++i) {
        fromA.push_back(a.Normal(0.0f, 1.0f));
        fromB.push_back(b.Normal(0.0f, 1.0f));
        fromOther.push_back(other.Normal(0.0f, 1.0f));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromOther);
    a.Seed(99);
    EXPECT_EQ(a.Normal(0.0f, 1.0f), fromA.front());
}

TEST(Random, FloatRangesStayWithinBothEndsAndSpanThem) {
    Random random(7);
    for (const float a : {-3.5f, 0.0f, 1.0f, 12345.678f}) EXPECT_EQ(random.Range(a, a), a);

    struct Span {
        float lo;
        float hi;
    };
    for (const Span s : {Span{0.0f, 1.0f}, Span{-1.0f, 1.0f}, Span{-40.0f, -39.5f}, Span{2.0f, 10000.0f}}) {
        SCOPED_TRACE(testing::Message() << "[" << s.lo << ", " << s.hi << "]");
        float least = s.hi;
        float most = s.lo;
        for (int i = 0; i < 20000; ++i) {
            const float v = random.Range(s.lo, s.hi);
            ASSERT_GE(v, s.lo);
            ASSERT_LE(v, s.hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        const float nearEnd = (s.hi - s.lo) * 0.001f;
        EXPECT_LT(least, s.lo + nearEnd);
        EXPECT_GT(most, s.hi - nearEnd);
    }
}

TEST(Random, UnitAndChanceLeaveOutTheirTop) {
    Random random(11);
    double least = 1.0;
    double most = 0.0;
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        const double u = random.Unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        least = std::min(least, u);
        most = std::max(most, u);
        if (random.Chance(0.25)) ++hits;
        ASSERT_FALSE(random.Chance(0.0));
        ASSERT_TRUE(random.Chance(1.0));
    }
    EXPECT_LT(least, 0.001);
    EXPECT_GT(most, 0.999);
    EXPECT_NEAR(hits / 20000.0, 0.25, 0.02);
}

TEST(Random, IntegerRangesReachBothEndsTheirOwnWay) {
    struct Case {
        const char* name;
        int lo;
        int hi;
        int top;  // the largest value the call may give
        int (*draw)(Random&, int, int);
    };
    const Case cases[] = {
        {"Range leaves out its top", 10, 15, 14, [](Random& r, int lo, int hi) { return r.Range(lo, hi); }},
        {"Between includes its top", 1, 5, 5, [](Random& r, int lo, int hi) { return r.Between(lo, hi); }},
        {"Between below zero", -3, -1, -1, [](Random& r, int lo, int hi) { return r.Between(lo, hi); }},
    };
    Random random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen(static_cast<std::size_t>(c.top - c.lo + 1), 0);
        for (int i = 0; i < 2000; ++i) {
            const int v = c.draw(random, c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.top);
            ++seen[static_cast<std::size_t>(v - c.lo)];
        }
        for (int n : seen) EXPECT_GT(n, 0);
    }
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its start";
    EXPECT_EQ(random.Between(4, 4), 4);
    EXPECT_EQ(random.Between(4, 2), 4);
    const int wide = random.Between(-2000000000, 2000000000);
    EXPECT_GE(wide, -2000000000);
    EXPECT_LE(wide, 2000000000);
}

TEST(Random, NormalHasItsMeanAndSpreadAndStaysWithinSixSpreads) {
    Random random(21);
    constexpr int kDraws = 50000;
    constexpr float kMean = 3.0f;
    constexpr float kSpread = 2.0f;
    double sum = 0.0;
    double squares = 0.0;
    int withinOne = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.Normal(kMean, kSpread);
        ASSERT_LE(std::abs(v - kMean), 6.0f * kSpread);
        sum += v;
        squares += static_cast<double>(v) * v;
        if (std::abs(v - kMean) < kSpread) ++withinOne;
    }
    const double mean = sum / kDraws;
    const double spread = std::sqrt(squares / kDraws - mean * mean);
    EXPECT_NEAR(mean, kMean, 0.05);
    EXPECT_NEAR(spread, kSpread, 0.05);
    // A bell, not a flat spread of the same width: about 68% lie within one spread of the mean.
    EXPECT_NEAR(withinOne / static_cast<double>(kDraws), 0.683, 0.02);
    EXPECT_EQ(random.Normal(kMean, 0.0f), kMean);
}

}  // namespace
