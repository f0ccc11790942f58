#include "engine/gui/gui.hpp"
namespace engine {
Gui::Gui(World&) {}
Gui::~Gui() = default;
void Gui::BeginPass(GuiPass) {}
void Gui::EndPass() {}
}  // namespace engine
