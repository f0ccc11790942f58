#pragma once
// The 3D part of a frame: clears to the main camera's background, then draws every active
// mesh renderer lit by one sun and a sky/ground ambient, soft blob shadows on the ground under
// the renderers that cast them, and translucent meshes last, back to front.
//
// A blob shadow lies on the ground under its caster: the top of the highest opaque flat mesh
// whose footprint holds the caster's centre and which is not above the caster's lowest point. A
// caster with no such ground under it gets its shadow at its own lowest point.
//
// Flat horizontal meshes (pitch, stripes, lines) are often coplanar. They are ranked by height,
// then by area, largest first, and each rank is pulled a little towards the camera with a
// polygon offset, so a line always wins over the grass under it.
//
// Opaque meshes that share a mesh and a rank are drawn with one instanced call, nearest first;
// a mesh wholly out of view is not drawn at all, though it still casts its shadow.
#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/backend/sdl_gles/gl_program.hpp"
#include "engine/backend/sdl_gles/instanced_meshes.hpp"
#include "engine/backend/sdl_gles/mesh_cache.hpp"
#include "engine/backend/sdl_gles/window.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Camera;
class Log;
class MeshRenderer;
class World;

// World to clip space for the camera: its view (the inverse of its position and rotation) and a
// left-handed perspective, so +z in front of the camera goes into the screen and +x to the right.
Mat4 ViewProjection(const Camera& camera);

class ScenePainter {
public:
    static constexpr float kFlatHeight = 0.001f;  // metres of height below which a mesh is a decal
    static constexpr int kMaxDecalRank = 4;
    static constexpr float kShadowLift = 0.005f;      // metres above the ground a shadow lies
    static constexpr float kGroundTolerance = 0.05f;  // a foot may dip this far into the ground
    static constexpr float kShadowStrength = 0.5f;
    static constexpr float kShadowSpread = 0.8f;      // shadow radius over the caster's widest side
    static constexpr float kShadowFadeHeight = 6.0f;  // metres up at which a shadow is faintest

    explicit ScenePainter(Log& log);
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Gathers what the world shows now (its meshes uploaded on first sight), with `fingerprint`
    // fingerprints it too; nothing is drawn yet.
    void Prepare(World& world, bool fingerprint = true);
    // Draws what the last Prepare gathered. `outlineThinTriangles` where the view is not
    // multisampled: the thin triangles (painted lines, posts) get their edges drawn as lines too,
    // so that far away, narrower than a pixel, they still show whole instead of breaking into
    // dashes.
    void Paint(PixelSize viewport, bool outlineThinTriangles = false);
    // Of the camera, the background and every mesh drawn, as of the last Prepare that asked.
    std::uint64_t fingerprint() const { return fingerprint_; }
    const MeshCache& meshes() const { return meshes_; }

private:
    struct Item {
        const GpuMesh* mesh;
        MeshInstance instance;
        Vec3 worldMin;
        Vec3 worldMax;
        bool castsShadow;
        bool translucent;
        bool flat = false;
        int decalRank = 0;
        float depth = 0.0f;  // distance from the camera, for translucent ordering
    };
    struct ShadowInstance {
        Vec3 centre;
        float radius;
        float strength;
    };
    void Collect(World& world, const Vec3& eye);
    void BatchMeshes(const Mat4& viewProjection);
    static float GroundBelow(const Item& caster, const std::vector<const Item*>& grounds);
    void DrawShadows(const Mat4& viewProjection);

    GlProgram meshProgram_;
    GlProgram shadowProgram_;
    MeshCache meshes_;
    InstancedMeshes instanced_;
    GLuint shadowArray_ = 0;
    GLuint shadowBuffer_ = 0;
    GLuint shadowInstanceBuffer_ = 0;
    static constexpr float kOutlineDepthBias = 1e-4f;  // clip depth over w: just over the decals
    GLint uViewProjection_, uDepthBias_, uShadowViewProjection_;
    bool haveCamera_ = false;
    Vec4 background_{0.0f};
    Mat4 viewProjection_{1.0f};
    std::uint64_t fingerprint_ = 0;
    // Kept from frame to frame so that each frame reuses their memory.
    std::vector<MeshRenderer*> renderers_;
    std::vector<Item> items_;
    std::vector<std::size_t> flat_;
    std::vector<const Item*> opaque_;
    std::vector<const Item*> translucent_;
    std::vector<const Item*> grounds_;
    std::vector<ShadowInstance> shadows_;
};

}  // namespace engine
