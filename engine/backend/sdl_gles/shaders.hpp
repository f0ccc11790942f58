#pragma once
// GLSL ES 3.00 sources for the renderer's programs.
namespace engine::shaders {

// Lit meshes: per-vertex colour times the renderer's colour, one sun and a sky/ground ambient.
// Drawn instanced: where each copy lies, how its normals turn and its colour come per instance.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aInstanceColor;
uniform mat4 uViewProjection;
uniform float uDepthBias;  // towards the camera, in clip depth over w
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor * aInstanceColor;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    gl_Position.z -= uDepthBias * gl_Position.w;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    vec3 n = len > 1e-5 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColor * max(dot(n, uToSun), 0.0);
    fragColor = vec4(min(vColor.rgb * light, vec3(1.0)), vColor.a);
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

inline constexpr const char* kGuiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uMask;
out vec4 fragColor;
void main() {
    if (uMask) {
        fragColor = vColor * texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
    } else {
        fragColor = vColor * texture(uTexture, vUv);
    }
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
