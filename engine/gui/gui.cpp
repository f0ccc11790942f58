#include "engine/gui/gui.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/gui/retained.hpp"
#include "engine/input/input.hpp"

namespace engine {

Gui::Gui(World& world) : world_(world) {}
Gui::~Gui() = default;

void Gui::Register(GuiElement& element) { elements_.emplace_back(&element); }

void Gui::BeginPass(GuiPass pass) {
    pass_ = pass;
    inPass_ = true;
    nextControlId_ = 0;
    if (pass == GuiPass::Layout) {
        GatherEvents();
        DropLostGrabs();
        DispatchToRetained();
    } else {
        drawList_.Clear();
        RecordRetained();
    }
}

void Gui::EndPass() {
    if (inPass_ && pass_ == GuiPass::Layout) {
        // Buttons have seen their releases; those fingers are free again.
        for (const PointerEvent& e : events_) {
            if (e.kind == PointerKind::Release || e.kind == PointerKind::Cancel) {
                std::erase_if(grabs_, [&](const Grab& g) { return g.fingerId == e.fingerId; });
            }
        }
        events_.clear();
    }
    inPass_ = false;
}

void Gui::GatherEvents() {
    events_.clear();
    const auto height = static_cast<float>(world_.screen().height);
    for (const Touch& t : world_.input().touches()) {
        PointerKind kind = PointerKind::Move;
        switch (t.phase) {
            case TouchPhase::Began: kind = PointerKind::Press; break;
            case TouchPhase::Moved: kind = PointerKind::Move; break;
            case TouchPhase::Ended: kind = PointerKind::Release; break;
            case TouchPhase::Canceled: kind = PointerKind::Cancel; break;
            case TouchPhase::Stationary: continue;
        }
        events_.push_back({t.fingerId, kind, FlipY(t.position, height)});
    }
}

std::vector<Gui::Grab>::iterator Gui::FindGrab(int fingerId) {
    return std::find_if(grabs_.begin(), grabs_.end(), [&](const Grab& g) { return g.fingerId == fingerId; });
}

void Gui::DropLostGrabs() {
    // A retained element that was hidden or destroyed while pressed loses its press.
    std::vector<GuiElement*> lost;
    std::erase_if(grabs_, [&](const Grab& g) {
        if (!g.retained()) return false;
        GuiElement* e = g.element.get();
        if (e != nullptr && e->isActiveAndEnabled()) return false;
        if (e != nullptr) lost.push_back(e);
        return true;
    });
    for (GuiElement* e : lost) e->OnPointerCancel();
}

void Gui::PressRetained(PointerEvent& event) {
    // Indexes, not iterators: a callback may create elements.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Ref<GuiElement> ref = elements_[i];
        GuiElement* e = ref.get();
        if (e == nullptr || !e->isActiveAndEnabled() || !e->WantsPress(event.point)) continue;
        event.claimed = true;
        grabs_.push_back({event.fingerId, ref});
        e->OnPointerDown(event.point);
        return;
    }
}

void Gui::DispatchToRetained() {
    for (PointerEvent& event : events_) {
        if (event.kind == PointerKind::Press) {
            PressRetained(event);
            continue;
        }
        auto grab = FindGrab(event.fingerId);
        if (grab == grabs_.end() || !grab->retained()) continue;
        GuiElement* e = grab->element.get();
        if (event.kind != PointerKind::Move) grabs_.erase(grab);  // before the element's callbacks run
        if (e == nullptr) continue;
        switch (event.kind) {
            case PointerKind::Move: e->OnPointerMove(event.point); break;
            case PointerKind::Release: e->OnPointerUp(event.point); break;
            case PointerKind::Cancel: e->OnPointerCancel(); break;
            case PointerKind::Press: break;
        }
    }
}

void Gui::RecordRetained() {
    std::erase_if(elements_, [](const Ref<GuiElement>& r) { return !r; });
    for (const Ref<GuiElement>& ref : elements_) {
        if (ref->isActiveAndEnabled()) ref->Record(drawList_);
    }
}

void Gui::DrawTexture(const ScreenRect& rect, const Texture* texture) {
    if (recording() && texture != nullptr) drawList_.AddTexture(rect, texture, color);
}

void Gui::DrawRect(const ScreenRect& rect, Vec4 fill) {
    if (recording()) drawList_.AddTexture(rect, nullptr, color * fill);
}

void Gui::Label(const ScreenRect& rect, std::string_view text, const GuiStyle& style) {
    if (recording() && !text.empty()) drawList_.AddText(rect, text, style, color);
}

bool Gui::Button(const ScreenRect& rect, std::string_view text, const GuiStyle& style) {
    return DoButton(rect, text, nullptr, style);
}

bool Gui::Button(const ScreenRect& rect, const Texture* image, const GuiStyle& style) {
    return DoButton(rect, {}, image, style);
}

bool Gui::DoButton(const ScreenRect& rect, std::string_view text, const Texture* image,
                   const GuiStyle& style) {
    const int id = nextControlId_++;
    if (!inPass_) return false;
    if (pass_ == GuiPass::Repaint) {
        drawList_.AddButton(rect, text, image, style, color);
        return false;
    }
    bool clicked = false;
    for (PointerEvent& e : events_) {
        if (e.kind == PointerKind::Press && !e.claimed && rect.Contains(e.point)) {
            e.claimed = true;
            grabs_.push_back({e.fingerId, {}, id});
        } else if (e.kind == PointerKind::Release && rect.Contains(e.point)) {
            auto grab = FindGrab(e.fingerId);
            if (grab != grabs_.end() && grab->controlId == id) clicked = true;
        }
    }
    return clicked;
}

}  // namespace engine
