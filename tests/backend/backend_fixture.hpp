#pragma once
// Real frames through the window backend (SDL's offscreen driver with Mesa), read back as PNGs:
// a fixture that builds a small scene, renders it to a file and reads its pixels, with the
// meshes and colour tests the backend's tests share.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl_gles/app_loop.hpp"
#include "engine/backend/sdl_gles/image_io.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine::backend_test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;

struct Rgb {
    int r, g, b;
    int brightness() const { return r + g + b; }
};

class Picture {
public:
    explicit Picture(const std::string& path) {
        std::optional<RgbaImage> loaded = LoadPng(path);
        if (loaded) image_ = std::move(*loaded);
    }
    bool loaded() const { return image_.width > 0; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    // x right, y down from the top-left, as the PNG stores it.
    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * image_.width + x) * 4;
        return {image_.pixels[i], image_.pixels[i + 1], image_.pixels[i + 2]};
    }
    // The pixel under a screen point measured from the bottom-left (Camera::WorldToScreenPoint).
    Rgb AtScreenPoint(Vec3 p) const {
        return At(std::clamp(static_cast<int>(p.x), 0, width() - 1),
                  std::clamp(height() - 1 - static_cast<int>(p.y), 0, height() - 1));
    }

private:
    RgbaImage image_;
};

// Loose enough for faces in the sun's shadow.
inline bool IsRed(Rgb c) { return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b; }
inline bool IsGreen(Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
inline bool IsWhite(Rgb c) {
    return c.r > 100 && c.g > 100 && c.b > 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 40;
}
inline bool IsBlue(Rgb c) { return c.b > 90 && c.b > 2 * c.r && c.b > 2 * c.g; }

inline std::shared_ptr<Mesh> Box(Vec3 half) {
    auto mesh = std::make_shared<Mesh>();
    // Four corners a face, each face its own vertices so normals stay flat.
    const Vec3 axes[3] = {kRight, kUp, kForward};
    for (int a = 0; a < 3; ++a) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 n = axes[a] * side;
            const Vec3 u = axes[(a + 1) % 3];
            const Vec3 v = axes[(a + 2) % 3];
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                mesh->vertices.push_back((n + u * c.x + v * c.y) * half);
                mesh->normals.push_back(n);
            }
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return mesh;
}

// A horizontal rectangle at y = 0, facing up.
inline std::shared_ptr<Mesh> Flat(float halfX, float halfZ) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, {-halfX, 0, halfZ}};
    mesh->normals.assign(4, kUp);
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "touchline_backend_" + std::to_string(getpid()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised names have one
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (std::getenv("TOUCHLINE_KEEP_PICTURES") == nullptr) std::filesystem::remove_all(dir_);
    }

    std::string PathFor(const std::string& name) const { return (dir_ / name).string(); }

    // A hidden window of the tests' size that reads its assets from the test's folder.
    WindowOptions HiddenWindow() const {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.assetRoot = dir_.string();
        return options;
    }

    MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Vec3 position, Vec4 color) {
        GameObject& o = world_.CreateObject(name);
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.color = color;
        return r;
    }
    Camera& AddCamera(Vec3 position, Vec3 target) {
        GameObject& o = world_.CreateObject("camera");
        o.SetTag("MainCamera");
        o.transform().SetPosition(position);
        o.transform().LookAt(target);
        return o.AddComponent<Camera>();
    }
    Picture Render(const std::string& name, int frames = 2) {
        const std::string path = PathFor(name);
        EXPECT_EQ(RenderFrames(world_, frames, kWidth, kHeight, path, 1.0f / 60.0f, dir_.string()), 0);
        return Picture(path);
    }

    std::filesystem::path dir_;
    World world_;
};

}  // namespace engine::backend_test
