#pragma once
// A linked GLSL ES program. Vertex inputs use explicit locations in the sources.
#include <GLES3/gl3.h>

namespace engine {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine
