#pragma once
// Components for the frame loop tests: a journal that writes down every callback it gets into a
// list shared with others, so a test reads the order of a whole frame, and a hook that runs
// whatever a test gives it from Update or LateUpdate.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/gui/gui.hpp"

namespace engine::test {

using Entries = std::vector<std::string>;

// Entries read "update" for a journal without a name, "a: update" for one named "a". Declare
// the list before the world: the world's end still writes "destroy" into it.
struct Journal : Component {
    Journal(Entries& entries, std::string name) : entries(&entries), name(std::move(name)) {}

    void Awake() override { Write("awake"); }
    void Start() override { Write("start"); }
    void Update() override { Write("update"); }
    void LateUpdate() override { Write("late update"); }
    void OnGUI() override {
        Write(world().gui().currentPass() == GuiPass::Layout ? "gui layout" : "gui repaint");
    }
    void OnEnable() override { Write("enable"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void OnTriggerEnter(Collider&) override { Write("physics step"); }
    void OnTriggerStay(Collider&) override { Write("physics step"); }

    void Write(const std::string& what) { entries->push_back(name.empty() ? what : name + ": " + what); }

    Entries* entries;
    std::string name;
};

struct Hook : Component {
    std::function<void()> update;
    std::function<void()> lateUpdate;

    void Update() override {
        if (update) update();
    }
    void LateUpdate() override {
        if (lateUpdate) lateUpdate();
    }
};

// Hands back what the list holds and empties it.
inline Entries Take(Entries& entries) { return std::exchange(entries, {}); }

}  // namespace engine::test
