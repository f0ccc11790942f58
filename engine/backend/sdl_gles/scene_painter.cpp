#include "engine/backend/sdl_gles/scene_painter.hpp"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl_gles/shaders.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
namespace {

using Mat3 = glm::mat3;

// A late-afternoon sun from behind-left of a camera looking down +z.
const Vec3 kToSun = glm::normalize(Vec3(-0.4f, 0.85f, -0.35f));
constexpr Vec3 kSunColor{0.62f, 0.58f, 0.50f};
constexpr Vec3 kSkyColor{0.58f, 0.62f, 0.70f};
constexpr Vec3 kGroundColor{0.38f, 0.36f, 0.32f};
constexpr Vec4 kNoCameraColor{0.08f, 0.09f, 0.11f, 1.0f};

void WorldBounds(const GpuMesh& mesh, const Mat4& model, Vec3& lo, Vec3& hi) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{(corner & 1) ? mesh.boundsMax.x : mesh.boundsMin.x,
                         (corner & 2) ? mesh.boundsMax.y : mesh.boundsMin.y,
                         (corner & 4) ? mesh.boundsMax.z : mesh.boundsMin.z};
        const Vec3 p = Vec3(model * Vec4(local, 1.0f));
        lo = corner == 0 ? p : glm::min(lo, p);
        hi = corner == 0 ? p : glm::max(hi, p);
    }
}

bool Translucent(const Vec4& color, const GpuMesh& mesh) { return color.a < 0.999f || mesh.translucentVertices; }

}  // namespace

Mat4 ViewProjection(const Camera& camera) {
    const Transform& t = camera.transform();
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    const Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(), camera.nearClip, camera.farClip);
    return projection * glm::inverse(cameraToWorld);
}

ScenePainter::ScenePainter(Log& log)
    : meshProgram_(shaders::kMeshVertex, shaders::kMeshFragment),
      shadowProgram_(shaders::kShadowVertex, shaders::kShadowFragment),
      meshes_(log) {
    uModel_ = meshProgram_.Uniform("uModel");
    uViewProjection_ = meshProgram_.Uniform("uViewProjection");
    uNormalMatrix_ = meshProgram_.Uniform("uNormalMatrix");
    uColor_ = meshProgram_.Uniform("uColor");
    uShadowViewProjection_ = shadowProgram_.Uniform("uViewProjection");
    uShadowCenter_ = shadowProgram_.Uniform("uCenter");
    uShadowRadius_ = shadowProgram_.Uniform("uRadius");
    uShadowStrength_ = shadowProgram_.Uniform("uStrength");

    const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &shadowArray_);
    glGenBuffers(1, &shadowBuffer_);
    glBindVertexArray(shadowArray_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

ScenePainter::~ScenePainter() {
    glDeleteBuffers(1, &shadowBuffer_);
    glDeleteVertexArrays(1, &shadowArray_);
}

std::vector<ScenePainter::Item> ScenePainter::Collect(World& world, const Vec3& eye) {
    std::vector<Item> items;
    std::vector<std::size_t> flat;
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const GpuMesh* mesh = meshes_.Get(r->mesh);
        if (mesh == nullptr) continue;
        Item item{mesh, r->transform().localToWorldMatrix(), r->EffectiveColor(), {}, {}, r->castsBlobShadow};
        if (std::abs(glm::determinant(Mat3(item.model))) < 1e-12f) continue;  // scaled to nothing
        WorldBounds(*mesh, item.model, item.worldMin, item.worldMax);
        item.depth = Distance(eye, (item.worldMin + item.worldMax) * 0.5f);
        item.flat = item.worldMax.y - item.worldMin.y < kFlatHeight;
        if (item.flat) flat.push_back(items.size());
        items.push_back(item);
    }
    const auto area = [](const Item& i) { return (i.worldMax.x - i.worldMin.x) * (i.worldMax.z - i.worldMin.z); };
    std::stable_sort(flat.begin(), flat.end(), [&](std::size_t a, std::size_t b) {
        if (items[a].worldMin.y != items[b].worldMin.y) return items[a].worldMin.y < items[b].worldMin.y;
        return area(items[a]) > area(items[b]);
    });
    for (std::size_t rank = 0; rank < flat.size(); ++rank) {
        items[flat[rank]].decalRank = std::min(static_cast<int>(rank), kMaxDecalRank);
    }
    return items;
}

void ScenePainter::DrawMesh(const Item& item) {
    const float rank = static_cast<float>(item.decalRank);
    glPolygonOffset(-1.0f * rank, -2.0f * rank);
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(item.model)));
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(uColor_, 1, glm::value_ptr(item.color));
    glBindVertexArray(item.mesh->vertexArray);
    if (item.mesh->indexed) {
        glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
    }
}

float ScenePainter::GroundBelow(const Item& caster, const std::vector<Item>& items) {
    const Vec3 centre = (caster.worldMin + caster.worldMax) * 0.5f;
    const float highest = caster.worldMin.y + kGroundTolerance;
    float ground = caster.worldMin.y;
    bool found = false;
    for (const Item& g : items) {
        if (!g.flat || Translucent(g.color, *g.mesh) || g.worldMax.y > highest) continue;
        if (centre.x < g.worldMin.x || centre.x > g.worldMax.x || centre.z < g.worldMin.z || centre.z > g.worldMax.z) {
            continue;
        }
        ground = found ? std::max(ground, g.worldMax.y) : g.worldMax.y;
        found = true;
    }
    return ground;
}

void ScenePainter::DrawShadows(const std::vector<Item>& items, const Mat4& viewProjection) {
    shadowProgram_.Use();
    glUniformMatrix4fv(uShadowViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(shadowArray_);
    // Above every decal rank, so a shadow lies over the lines too.
    const float rank = static_cast<float>(kMaxDecalRank + 1);
    glPolygonOffset(-1.0f * rank, -2.0f * rank);
    for (const Item& item : items) {
        if (!item.castsShadow) continue;
        const float ground = GroundBelow(item, items);
        const float fade = Clamp01((item.worldMin.y - ground) / kShadowFadeHeight);
        const Vec3 size = item.worldMax - item.worldMin;
        const float radius = std::max(kShadowSpread * std::max(size.x, size.z), 0.1f) * (1.0f + 0.3f * fade);
        const Vec3 centre = (item.worldMin + item.worldMax) * 0.5f;
        glUniform3f(uShadowCenter_, centre.x, ground + kShadowLift, centre.z);
        glUniform1f(uShadowRadius_, radius);
        glUniform1f(uShadowStrength_, kShadowStrength * (1.0f - 0.8f * fade));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

void ScenePainter::Draw(World& world, PixelSize viewport) {
    glViewport(0, 0, viewport.width, viewport.height);
    Camera* camera = Camera::Main(world);
    const bool haveCamera = camera != nullptr && camera->isActiveAndEnabled();
    const Vec4 background = haveCamera ? camera->backgroundColor : kNoCameraColor;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshes_.DropExpired();
    if (!haveCamera) return;

    const Mat4 viewProjection = ViewProjection(*camera);
    std::vector<Item> items = Collect(world, camera->transform().position());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // the game's meshes are not all wound one way
    glEnable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);

    meshProgram_.Use();
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(meshProgram_.Uniform("uToSun"), 1, glm::value_ptr(kToSun));
    glUniform3fv(meshProgram_.Uniform("uSunColor"), 1, glm::value_ptr(kSunColor));
    glUniform3fv(meshProgram_.Uniform("uSkyColor"), 1, glm::value_ptr(kSkyColor));
    glUniform3fv(meshProgram_.Uniform("uGroundColor"), 1, glm::value_ptr(kGroundColor));
    for (const Item& item : items) {
        if (!Translucent(item.color, *item.mesh)) DrawMesh(item);
    }

    // Shadows and translucent meshes blend over what is there and leave the depth alone.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawShadows(items, viewProjection);

    std::vector<const Item*> translucent;
    for (const Item& item : items) {
        if (Translucent(item.color, *item.mesh)) translucent.push_back(&item);
    }
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const Item* a, const Item* b) { return a->depth > b->depth; });
    meshProgram_.Use();
    for (const Item* item : translucent) DrawMesh(*item);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

}  // namespace engine
