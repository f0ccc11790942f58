#include "engine/backend/sdl_gles/scene_painter.hpp"

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl_gles/shaders.hpp"
#include "engine/backend/sdl_gles/view_frustum.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/picture_change.hpp"

namespace engine {
namespace {

using Mat3 = glm::mat3;

// A late-afternoon sun from behind-left of a camera looking down +z.
const Vec3 kToSun = glm::normalize(Vec3(-0.4f, 0.85f, -0.35f));
constexpr Vec3 kSunColor{0.62f, 0.58f, 0.50f};
constexpr Vec3 kSkyColor{0.58f, 0.62f, 0.70f};
constexpr Vec3 kGroundColor{0.38f, 0.36f, 0.32f};
constexpr Vec4 kNoCameraColor{0.08f, 0.09f, 0.11f, 1.0f};

// The box round the mesh's local bounds once moved by `model`: its centre moved, and its half
// size spread over the axes the model turns it onto.
void WorldBounds(const GpuMesh& mesh, const Mat4& model, Vec3& lo, Vec3& hi) {
    const Vec3 centre = Vec3(model * Vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f));
    const Vec3 half = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
    const Vec3 reach = glm::abs(Vec3(model[0])) * half.x + glm::abs(Vec3(model[1])) * half.y +
                       glm::abs(Vec3(model[2])) * half.z;
    lo = centre - reach;
    hi = centre + reach;
}

bool Translucent(const Vec4& color, const GpuMesh& mesh) {
    return color.a < 0.999f || mesh.translucentVertices;
}

}  // namespace

Mat4 ViewProjection(const Camera& camera) {
    const Transform& t = camera.transform();
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(),
                                                  camera.nearClip, camera.farClip);
    return projection * glm::inverse(cameraToWorld);
}

ScenePainter::ScenePainter(Log& log)
    : meshProgram_(shaders::kMeshVertex, shaders::kMeshFragment),
      shadowProgram_(shaders::kShadowVertex, shaders::kShadowFragment),
      meshes_(log) {
    uViewProjection_ = meshProgram_.Uniform("uViewProjection");
    uDepthBias_ = meshProgram_.Uniform("uDepthBias");
    uShadowViewProjection_ = shadowProgram_.Uniform("uViewProjection");
    // The light never changes: a program keeps its uniforms.
    meshProgram_.Use();
    glUniform3fv(meshProgram_.Uniform("uToSun"), 1, glm::value_ptr(kToSun));
    glUniform3fv(meshProgram_.Uniform("uSunColor"), 1, glm::value_ptr(kSunColor));
    glUniform3fv(meshProgram_.Uniform("uSkyColor"), 1, glm::value_ptr(kSkyColor));
    glUniform3fv(meshProgram_.Uniform("uGroundColor"), 1, glm::value_ptr(kGroundColor));
    glUseProgram(0);

    const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &shadowArray_);
    glGenBuffers(1, &shadowBuffer_);
    glGenBuffers(1, &shadowInstanceBuffer_);
    glBindVertexArray(shadowArray_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstanceBuffer_);
    const auto perShadow = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location, 1);
    };
    perShadow(1, 3, offsetof(ShadowInstance, centre));
    perShadow(2, 1, offsetof(ShadowInstance, radius));
    perShadow(3, 1, offsetof(ShadowInstance, strength));
    glBindVertexArray(0);
}

ScenePainter::~ScenePainter() {
    glDeleteBuffers(1, &shadowInstanceBuffer_);
    glDeleteBuffers(1, &shadowBuffer_);
    glDeleteVertexArrays(1, &shadowArray_);
}

void ScenePainter::Collect(World& world, const Vec3& eye) {
    items_.clear();
    flat_.clear();
    world.FindObjectsOfType(renderers_);
    for (MeshRenderer* r : renderers_) {
        if (!r->isActiveAndEnabled()) continue;
        const GpuMesh* mesh = meshes_.Get(r->mesh);
        if (mesh == nullptr) continue;
        const Mat4 model = r->transform().localToWorldMatrix();
        const Mat3 linear(model);
        if (std::abs(glm::determinant(linear)) < 1e-12f) continue;  // scaled to nothing
        const Vec4 color = r->EffectiveColor();
        Item item{mesh,
                  {model, glm::transpose(glm::inverse(linear)), color},
                  {},
                  {},
                  r->castsBlobShadow,
                  Translucent(color, *mesh)};
        WorldBounds(*mesh, model, item.worldMin, item.worldMax);
        item.depth = Distance(eye, (item.worldMin + item.worldMax) * 0.5f);
        item.flat = item.worldMax.y - item.worldMin.y < kFlatHeight;
        if (item.flat) flat_.push_back(items_.size());
        items_.push_back(item);
    }
    const auto area = [](const Item& i) {
        return (i.worldMax.x - i.worldMin.x) * (i.worldMax.z - i.worldMin.z);
    };
    std::stable_sort(flat_.begin(), flat_.end(), [&](std::size_t a, std::size_t b) {
        if (items_[a].worldMin.y != items_[b].worldMin.y) return items_[a].worldMin.y < items_[b].worldMin.y;
        return area(items_[a]) > area(items_[b]);
    });
    for (std::size_t rank = 0; rank < flat_.size(); ++rank) {
        items_[flat_[rank]].decalRank = std::min(static_cast<int>(rank), kMaxDecalRank);
    }
}

// Opaque items in view share calls, nearest first so that what they hide is never shaded: the
// solid meshes by distance, then the flat ones from the top rank down (a line before the stripe
// under it, the stripes before the grass), which the polygon offsets still rank the same.
// Translucent ones follow, one call each, back to front.
void ScenePainter::BatchMeshes(const Mat4& viewProjection) {
    instanced_.Clear();
    opaque_.clear();
    translucent_.clear();
    const ViewFrustum frustum(viewProjection);
    for (const Item& item : items_) {
        if (!frustum.MayShow(item.worldMin, item.worldMax)) continue;
        (item.translucent ? translucent_ : opaque_).push_back(&item);
    }
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const Item* a, const Item* b) {
        if (a->flat != b->flat) return !a->flat;
        if (a->flat) return a->decalRank > b->decalRank;
        return a->depth < b->depth;
    });
    for (const Item* item : opaque_) instanced_.Add(*item->mesh, item->decalRank, item->instance, true);
    std::stable_sort(translucent_.begin(), translucent_.end(),
                     [](const Item* a, const Item* b) { return a->depth > b->depth; });
    for (const Item* item : translucent_) instanced_.Add(*item->mesh, item->decalRank, item->instance, false);
    instanced_.Upload();
}

float ScenePainter::GroundBelow(const Item& caster, const std::vector<const Item*>& grounds) {
    const Vec3 centre = (caster.worldMin + caster.worldMax) * 0.5f;
    const float highest = caster.worldMin.y + kGroundTolerance;
    float ground = caster.worldMin.y;
    bool found = false;
    for (const Item* g : grounds) {
        if (g->worldMax.y > highest) continue;
        if (centre.x < g->worldMin.x || centre.x > g->worldMax.x || centre.z < g->worldMin.z ||
            centre.z > g->worldMax.z) {
            continue;
        }
        ground = found ? std::max(ground, g->worldMax.y) : g->worldMax.y;
        found = true;
    }
    return ground;
}

void ScenePainter::DrawShadows(const Mat4& viewProjection) {
    grounds_.clear();
    for (const Item& g : items_) {
        if (g.flat && !g.translucent) grounds_.push_back(&g);
    }
    shadows_.clear();
    for (const Item& item : items_) {
        if (!item.castsShadow) continue;
        const float ground = GroundBelow(item, grounds_);
        const float fade = Clamp01((item.worldMin.y - ground) / kShadowFadeHeight);
        const Vec3 size = item.worldMax - item.worldMin;
        const float radius = std::max(kShadowSpread * std::max(size.x, size.z), 0.1f) * (1.0f + 0.3f * fade);
        const Vec3 centre = (item.worldMin + item.worldMax) * 0.5f;
        shadows_.push_back(
            {{centre.x, ground + kShadowLift, centre.z}, radius, kShadowStrength * (1.0f - 0.8f * fade)});
    }
    if (shadows_.empty()) return;

    shadowProgram_.Use();
    glUniformMatrix4fv(uShadowViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindBuffer(GL_ARRAY_BUFFER, shadowInstanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows_.size() * sizeof(ShadowInstance)),
                 shadows_.data(), GL_STREAM_DRAW);
    glBindVertexArray(shadowArray_);
    // Above every decal rank, so a shadow lies over the lines too.
    const float rank = static_cast<float>(kMaxDecalRank + 1);
    glPolygonOffset(-1.0f * rank, -2.0f * rank);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(shadows_.size()));
}

void ScenePainter::Prepare(World& world, bool fingerprint) {
    meshes_.DropExpired();
    Camera* camera = Camera::Main(world);
    haveCamera_ = camera != nullptr && camera->isActiveAndEnabled();
    background_ = haveCamera_ ? camera->backgroundColor : kNoCameraColor;
    items_.clear();
    if (haveCamera_) {
        viewProjection_ = ViewProjection(*camera);
        Collect(world, camera->transform().position());
    }
    if (!fingerprint) return;
    PictureFingerprint print;
    print.Add(background_);
    if (haveCamera_) {
        print.Add(viewProjection_);
        for (const Item& item : items_) {
            print.Add(static_cast<const void*>(item.mesh));
            print.Add(item.instance.model);
            print.Add(item.instance.color);
            print.Add(static_cast<int>(item.castsShadow));
        }
    }
    fingerprint_ = print.value();
}

void ScenePainter::Paint(PixelSize viewport, bool outlineThinTriangles) {
    glViewport(0, 0, viewport.width, viewport.height);
    glClearColor(background_.r, background_.g, background_.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!haveCamera_) return;

    const Mat4& viewProjection = viewProjection_;
    BatchMeshes(viewProjection);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // the game's meshes are not all wound one way
    glEnable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);

    meshProgram_.Use();
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const std::size_t opaqueCalls = instanced_.callCount() - translucent_.size();
    instanced_.Draw(0, opaqueCalls);
    if (outlineThinTriangles) {
        glUniform1f(uDepthBias_, kOutlineDepthBias);
        instanced_.DrawThinEdges(0, opaqueCalls);
        glUniform1f(uDepthBias_, 0.0f);
    }

    // Shadows and translucent meshes blend over what is there and leave the depth alone.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawShadows(viewProjection);

    meshProgram_.Use();
    instanced_.Draw(opaqueCalls, instanced_.callCount());

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

}  // namespace engine
