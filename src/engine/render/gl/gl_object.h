/*
 * Ties an OpenGL name to a C++ object's lifetime, so a context must be current both when one is
 * made and when one that holds a name is destroyed.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace hm {

/// Owns one OpenGL name.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &name_); }
    // The source is left with 0, which the glDelete functions ignore.
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old name passes to `other`, whose destructor releases it.
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace hm
