#include "app/sim/front_end_pilot.hpp"

#include <cmath>
#include <vector>

#include "app/sim/sim_runner.hpp"
#include "engine/gui/draw_list.hpp"
#include "engine/gui/gui.hpp"
#include "engine/gui/retained.hpp"
#include "engine/host/desktop_reward_panel.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/common/scenes.hpp"
#include "game/frontend/menu.hpp"
#include "game/match/goal_script.hpp"
#include "game/match/in_game_state_script.hpp"

namespace touchline::sim {

namespace {

using menu_layout::kHomeRow;
using menu_layout::kOpponentRow;
using menu_layout::Row;

constexpr float kFps = 60.0f;
constexpr int kLookAgainFrames = 10;  // while nothing is to be done: the bar fills, the match plays
constexpr int kDragFrames = 6;
// How long it waits for the reward it asked for before it gives up and goes back.
constexpr int kRewardPatienceFrames = 8 * 60;

engine::Vec2 Centre(const engine::ScreenRect& r) { return {r.x + r.width / 2.0f, r.y + r.height / 2.0f}; }

enum FormationStep {
    kPickFormation,
    kOpenOptions,
    kMatchLength,
    kDifficulty,
    kCloseOptions,
    kInstructions,
    kStart
};

}  // namespace

void FrontEndPilot::BeforeFrame(engine::World& world) {
    const int scene = world.scenes().activeScene();
    if (scene != scene_) {
        scene_ = scene;
        if (scene == kMatchScene) {
            inMatch_ = true;
            resultSeen_ = false;
            AddAutopilot(world, random_.Next());
        } else if (inMatch_) {
            inMatch_ = false;
            ++matchesPlayed_;
            backToMatchup_ = true;
        }
    }
    if (gesture_.empty()) {
        if (waitFrames_ > 0) {
            --waitFrames_;
            return;
        }
        Look(world);
        if (gesture_.empty()) return;
    }
    const PointerStep step = gesture_.front();
    gesture_.pop_front();
    engine::Input& input = world.input();
    const engine::Vec2 at = engine::FlipY(step.at, static_cast<float>(world.screen().height));
    switch (step.kind) {
        case PointerStep::Down: input.PointerDown(0, at); break;
        case PointerStep::Move: input.PointerMove(0, at); break;
        case PointerStep::Up: input.PointerUp(0, at); break;
    }
    if (gesture_.empty()) Pause(0.35f, 0.9f);  // and looks at what the press did
}

void FrontEndPilot::Pause(float lo, float hi) {
    waitFrames_ = static_cast<int>(std::lround(Between(lo, hi) * kFps));
}

void FrontEndPilot::Tap(const engine::ScreenRect& rect) {
    // Somewhere near the middle, as a finger lands.
    const engine::Vec2 at =
        Centre(rect) + engine::Vec2(Between(-0.2f, 0.2f) * rect.width, Between(-0.2f, 0.2f) * rect.height);
    gesture_.push_back({PointerStep::Down, at});
    gesture_.push_back({PointerStep::Up, at});
}

void FrontEndPilot::Drag(engine::Vec2 knob, engine::Vec2 to) {
    gesture_.push_back({PointerStep::Down, knob});
    for (int i = 1; i <= kDragFrames; ++i) {
        const float f = static_cast<float>(i) / kDragFrames;
        gesture_.push_back({PointerStep::Move, knob + (to - knob) * f});
    }
    gesture_.push_back({PointerStep::Up, to});
}

void FrontEndPilot::NewVisit() {
    for (int row = 0; row < 2; ++row) {
        target_[row] = -1;
        rowDone_[row] = false;
        triedToBuy_[row] = false;
    }
    wantsGold_ = false;
    askedForGold_ = false;
    rewardWait_ = 0;
    flipRow_ = Chance(0.3f) ? Pick(2) : -1;
    flips_ = 0;
    formationStep_ = kPickFormation;
    readInstructions_ = Chance(0.25f);
}

void FrontEndPilot::Look(engine::World& world) {
    if (inMatch_) {
        InMatch(world);
        return;
    }
    // The reward panel counts down over everything: nothing to press until it has gone.
    if (const auto* panel = world.FindObjectOfType<engine::DesktopRewardPanel>(); panel && panel->isOpen()) {
        waitFrames_ = kLookAgainFrames;
        return;
    }
    Menu* menu = world.FindObjectOfType<Menu>();
    if (menu == nullptr || !menu->started()) return;
    const menu_layout::MenuRects r = menu->rects();
    if (Menu::showmessage != 0) {
        NoGoldDialog(r);
        return;
    }
    if (Menu::flag != visitFlag_) {
        visitFlag_ = Menu::flag;
        NewVisit();
    }
    switch (Menu::flag) {
        case -1: Tap(r.full); break;
        case 0: MatchupPage(*menu, r); break;
        case 1: FormationPage(*menu, r); break;
        default: waitFrames_ = kLookAgainFrames; break;  // the bar fills
    }
}

void FrontEndPilot::InMatch(engine::World& world) {
    waitFrames_ = kLookAgainFrames;
    if (Goal_Script::statefalg < Goal_Script::kResultScreenFrom) return;
    const engine::DrawCommand* quit = world.gui().drawList().FindText("QUIT");
    if (quit == nullptr) return;
    if (!resultSeen_) {
        resultSeen_ = true;
        Pause(1.0f, 2.5f);  // reads the result first
        return;
    }
    Tap(quit->rect);
}

void FrontEndPilot::NoGoldDialog(const menu_layout::MenuRects& r) {
    if (wantsGold_ && !askedForGold_) {
        askedForGold_ = true;
        askedForGoldOnce_ = true;
        rewardWait_ = 0;
        Tap(r.dialogGetGolds);
        return;
    }
    // The reward closes the dialog; it waits for it a while, then gives up.
    if (askedForGold_ && rewardWait_ < kRewardPatienceFrames) {
        rewardWait_ += kLookAgainFrames;
        waitFrames_ = kLookAgainFrames;
        return;
    }
    Tap(r.dialogBack);
}

void FrontEndPilot::MatchupPage(Menu& menu, const menu_layout::MenuRects& r) {
    // A look at a row's second page, and back.
    if (flipRow_ >= 0 && flips_ < 2) {
        Tap(flips_ == 0 ? r.rightArrows[flipRow_] : r.leftArrows[flipRow_]);
        ++flips_;
        return;
    }
    for (const Row row : {kHomeRow, kOpponentRow}) {
        if (rowDone_[row]) continue;
        if (ChooseSide(menu, r, row)) return;
        rowDone_[row] = true;
    }
    Tap(r.forward);  // NEXT
}

bool FrontEndPilot::ChooseSide(Menu& menu, const menu_layout::MenuRects& r, Row row) {
    const bool home = row == kHomeRow;
    if ((home ? menu.pagea : menu.pageb) != 0) {
        Tap(r.leftArrows[row]);  // the sides are on the first page
        return true;
    }
    const int gold = InGameState_Script::golden;
    const auto canPay = [&](int index) { return gold >= teams::Find(row, index)->price; };
    const auto sides = [&](bool owned) {
        std::vector<int> out;
        for (int i = 0; i < menu_layout::kSlots; ++i) {
            if (menu.Owned(row, i) == owned) out.push_back(i);
        }
        return out;
    };
    if (target_[row] < 0) {
        std::vector<int> affordable;
        for (const int i : sides(false)) {
            if (canPay(i)) affordable.push_back(i);
        }
        target_[row] = !affordable.empty() ? affordable[Pick(static_cast<int>(affordable.size()))]
                                           : Pick(menu_layout::kSlots);
    }
    const int chosen = home ? Menu::country : Menu::visit;
    if (chosen == target_[row]) return false;
    if (menu.Owned(row, target_[row]) || canPay(target_[row])) {
        Tap(r.tiles[row][target_[row]]);  // chooses it, or buys it
        return true;
    }
    if (!triedToBuy_[row]) {
        // Short of gold: the dialog opens. The first time in a run it asks for gold.
        triedToBuy_[row] = true;
        wantsGold_ = !askedForGoldOnce_ || Chance(0.5f);
        askedForGold_ = false;
        Tap(r.tiles[row][target_[row]]);
        return true;
    }
    // Still short: one of its own sides instead.
    const std::vector<int> owned = sides(true);
    target_[row] = owned[Pick(static_cast<int>(owned.size()))];
    if (chosen == target_[row]) return false;
    Tap(r.tiles[row][target_[row]]);
    return true;
}

void FrontEndPilot::FormationPage(Menu& menu, const menu_layout::MenuRects& r) {
    if (backToMatchup_) {
        backToMatchup_ = false;
        if (matchesPlayed_ < matches_) {
            Tap(r.back);  // the sides again, for the next match
            return;
        }
    }
    if (matchesPlayed_ >= matches_) {
        finished_ = true;
        return;
    }
    const auto dragSlider = [&](const engine::Ref<engine::UiSlider>& slider) {
        if (!slider || !slider->isActiveAndEnabled()) {
            formationStep_ = kOpenOptions;  // the panel is not open after all
            return;
        }
        const engine::ScreenRect track = slider->rect;
        const engine::Vec2 to{track.x + Between(0.0f, 1.0f) * track.width, track.y + track.height / 2.0f};
        Drag(Centre(slider->handleRect()), to);
        ++formationStep_;
    };
    switch (formationStep_) {
        case kPickFormation:
            Tap(r.formations[Pick(menu_layout::kFormations)]);
            ++formationStep_;
            break;
        case kOpenOptions:
            Tap(r.optionsButton);
            ++formationStep_;
            break;
        case kMatchLength: dragSlider(menu.timess); break;
        case kDifficulty: dragSlider(menu.diff_slide); break;
        case kCloseOptions:
            ++formationStep_;
            if (menu.showset != 0 && menu.bt) Tap(menu.bt->rect);
            break;
        case kInstructions:
            ++formationStep_;
            if (readInstructions_) {
                Tap(r.info);
                Pause(1.5f, 3.0f);  // and reads them, after the tap's own pause
            }
            break;
        default: Tap(r.forward); break;  // START
    }
}

}  // namespace touchline::sim
