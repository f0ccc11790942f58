// What a match that skips the menu takes from the store: the gold and the two settings, each
// brought into its range.
#include <gtest/gtest.h>

#include <memory>

#include "app/data_store.hpp"
#include "engine/log/log.hpp"
#include "engine/store/store.hpp"
#include "game/ball/sphere.hpp"
#include "game/common/store_keys.hpp"
#include "game/frontend/menu.hpp"
#include "game/process_statics.hpp"

namespace touchline::testing {
namespace {

TEST(MatchSettings, SavedValuesOutsideTheirRangeStartAMatchAtTheNearestEnd) {
    struct Case {
        float timerate, diff;
        int clockStart;
        float expectedDiff;
    };
    const Case cases[] = {
        {1e30f, 1e30f, 500, 1.0f},
        {-1e30f, -5.0f, 300, 0.0f},
        {0.5f, 0.25f, 400, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timerate);
        ResetProcessStatics();
        engine::Log log;
        auto store = engine::Store::Open(":memory:", log);
        store->Set(store_keys::kTimerate, c.timerate);
        store->Set(store_keys::kDiff, c.diff);
        app::LoadMatchSettings(*store, false, false);
        EXPECT_EQ(Sphere::MatchStartSeconds(), c.clockStart);
        EXPECT_EQ(Menu::diff, c.expectedDiff);
    }
}

TEST(MatchSettings, GivenOnesAreSavedForTheMenu) {
    ResetProcessStatics();
    engine::Log log;
    auto store = engine::Store::Open(":memory:", log);
    store->Set(store_keys::kTimerate, 0.75f);
    Menu::diff = 0.5f;
    app::LoadMatchSettings(*store, false, true);
    EXPECT_EQ(Menu::timerate, 0.75f);
    EXPECT_EQ(store->Get(store_keys::kDiff), 0.5f);
}

}  // namespace
}  // namespace touchline::testing
