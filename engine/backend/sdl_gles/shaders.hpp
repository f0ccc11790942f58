#pragma once
// GLSL ES 3.00 sources for the renderer's programs.
namespace engine::shaders {

// Lit meshes: per-vertex colour times the renderer's colour, one sun and a sky/ground ambient.
// Drawn instanced: where each copy lies, how its normals turn and its colour come per instance.
// Lit per vertex: with a sun and an ambient and no highlights the picture is the same on these
// low meshes, and a software renderer (which shades every pixel of the grass on the CPU) draws a
// frame in two thirds of the time.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aInstanceColor;
uniform mat4 uViewProjection;
uniform float uDepthBias;  // towards the camera, in clip depth over w
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec4 vColor;
void main() {
    vec3 turned = aNormalMatrix * aNormal;
    float len = length(turned);
    vec3 n = len > 1e-5 ? turned / len : vec3(0.0, 1.0, 0.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColor * max(dot(n, uToSun), 0.0);
    vec4 color = aColor * aInstanceColor;
    vColor = vec4(min(color.rgb * light, vec3(1.0)), color.a);
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    gl_Position.z -= uDepthBias * gl_Position.w;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Blob shadows: ground-plane quads, one per instance, whose alpha falls off softly from the centre.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 aCenter;
layout(location = 2) in float aRadius;
layout(location = 3) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vStrength;
void main() {
    vLocal = aCorner;
    vStrength = aStrength;
    gl_Position = uViewProjection * vec4(aCenter + vec3(aCorner.x, 0.0, aCorner.y) * aRadius, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in float vStrength;
out vec4 fragColor;
void main() {
    float a = vStrength * (1.0 - smoothstep(0.3, 1.0, length(vLocal)));
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// GUI quads in top-left pixels. Colours arrive premultiplied; a mask texture (a glyph atlas)
// holds coverage in its red channel and is addressed in texels.
inline constexpr const char* kGuiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Two programs, not one with a branch: a software renderer shades both sides of a branch.
inline constexpr const char* kGuiImageFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

inline constexpr const char* kGuiMaskFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec2 uTexelToUv;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv * uTexelToUv).r;
}
)";

// The 3D view, drawn into a texture, brought to the window: a quad over the whole screen.
inline constexpr const char* kPostVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Copies the view, scaled to the window.
inline constexpr const char* kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

}  // namespace engine::shaders
