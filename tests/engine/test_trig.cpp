// The simulation's angle functions, to the last bit, on inputs where the C libraries' float
// functions disagree: glibc's sinf and the web build's (musl's) give different last bits on every
// one of these, and then the same seed plays a different match. The expected bits are the
// correctly rounded answers, which both libraries' double functions give.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>

#include "engine/core/trig.hpp"

namespace {

float Bits(std::uint32_t u) { return std::bit_cast<float>(u); }

struct OneArgument {
    const char* name;
    float (*function)(float);
    std::uint32_t in;
    std::uint32_t out;
};

TEST(Trig, GivesTheSameBitsAsWrittenHere) {
    const OneArgument cases[] = {
        {"Sin", engine::Sin, 0x3f401de0, 0x3f2e95bb},
        {"Sin", engine::Sin, 0xc0b8add8, 0x3efad2ee},
        {"Sin", engine::Sin, 0xc0cf2187, 0xbe410c06},
        {"Cos", engine::Cos, 0xbf897134, 0x3ef42143},
        {"Cos", engine::Cos, 0x408fbb78, 0xbe60389e},
        {"Cos", engine::Cos, 0xc0a73018, 0x3efaf184},
        {"Tan", engine::Tan, 0x3e148710, 0x3e1593fa},
        {"Tan", engine::Tan, 0x3fb2deec, 0x40b6b9a5},
        {"Tan", engine::Tan, 0x3f4d616c, 0x3f8464a6},
        {"Asin", engine::Asin, 0xbf7814ec, 0xbfa924a6},
        {"Asin", engine::Asin, 0xbe912cfc, 0xbe9331ea},
        {"Asin", engine::Asin, 0x3f4e88e4, 0x3f704d0c},
        {"Acos", engine::Acos, 0x3f7aec1c, 0x3e4c4a74},
        {"Acos", engine::Acos, 0x3f204b0e, 0x3f64ea16},
        {"Acos", engine::Acos, 0xbf230888, 0x4010b783},
        {"Atan", engine::Atan, 0xc05444f0, 0xbfa39435},
        {"Atan", engine::Atan, 0x3e92ec80, 0x3e8f1445},
        {"Atan", engine::Atan, 0xc07380c0, 0xbfa829e7},
        // The ends: zero keeps its sign, a right angle and a half turn round to pi's float.
        {"Sin", engine::Sin, 0x80000000, 0x80000000},
        {"Cos", engine::Cos, 0x00000000, 0x3f800000},
        {"Asin", engine::Asin, 0x3f800000, 0x3fc90fdb},
        {"Acos", engine::Acos, 0xbf800000, 0x40490fdb},
    };
    for (const OneArgument& c : cases) {
        const float got = c.function(Bits(c.in));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), c.out)
            << c.name << "(" << Bits(c.in) << ") = " << got << ", not " << Bits(c.out);
    }
}

TEST(Trig, Atan2GivesTheSameBitsAsWrittenHere) {
    const struct {
        std::uint32_t y, x, out;
    } cases[] = {
        {0x41a76c58, 0x42478f52, 0x3ecb5c16},
        {0x41996440, 0x42369260, 0x3ecb9f73},
        {0xc13292c4, 0x4238fcd0, 0xbe727ca4},
        // Each side of the negative x axis, and straight up.
        {0x00000000, 0xbf800000, 0x40490fdb},
        {0x80000000, 0xbf800000, 0xc0490fdb},
        {0x3f800000, 0x00000000, 0x3fc90fdb},
    };
    for (const auto& c : cases) {
        const float got = engine::Atan2(Bits(c.y), Bits(c.x));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), c.out)
            << "Atan2(" << Bits(c.y) << ", " << Bits(c.x) << ") = " << got << ", not " << Bits(c.out);
    }
}

}  // namespace
