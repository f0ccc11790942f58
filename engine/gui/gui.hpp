#pragma once
// Immediate-mode GUI with recorded draw commands. (To be completed.)
namespace engine {
class World;
enum class GuiPass { Layout, Repaint };
class Gui {
public:
    explicit Gui(World& world);
    ~Gui();
    // Called by the world around the two OnGUI passes of a frame.
    void BeginPass(GuiPass pass);
    void EndPass();
};
}  // namespace engine
