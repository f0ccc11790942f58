#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/cli.hpp"

namespace {

using touchline::app::ParseCommandLine;
using touchline::app::PlayCommand;

struct PlayCase {
    std::vector<const char*> args;
    bool valid;
    float renderScale;
};

TEST(CommandLine, PlayTakesARenderScaleFromAQuarterToOne) {
    const PlayCase cases[] = {
        {{"touchline"}, true, 1.0f},
        {{"touchline", "--render-scale", "0.5"}, true, 0.5f},
        {{"touchline", "play", "--render-scale", "0.25"}, true, 0.25f},
        {{"touchline", "--render-scale", "1"}, true, 1.0f},
        {{"touchline", "--render-scale", "0.2"}, false, 0.0f},
        {{"touchline", "--render-scale", "1.5"}, false, 0.0f},
        {{"touchline", "--render-scale", "half"}, false, 0.0f},
        {{"touchline", "--render-scale"}, false, 0.0f},
    };
    for (const PlayCase& c : cases) {
        std::string line;
        for (const char* a : c.args) line += std::string(a) + " ";
        SCOPED_TRACE(line);
        const auto parsed = ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        ASSERT_EQ(parsed.command.has_value(), c.valid) << parsed.error;
        if (!c.valid) {
            EXPECT_NE(parsed.error.find("--render-scale"), std::string::npos);
            continue;
        }
        const auto* play = std::get_if<PlayCommand>(&*parsed.command);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->renderScale, c.renderScale);
    }
}

}  // namespace
