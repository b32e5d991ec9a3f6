#pragma once

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

namespace hm {

/// A linked pair of shaders from assets/shaders.
class Program {
public:
    /// Compiles `name`.vert and `name`.frag with each of the blank-separated `switches` defined.
    /// Throws `GraphicsError` when they are missing or wrong.
    Program(const std::string& name, const std::string& switches);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(program_); }

    // For the program in use. Names are literals, and one that the program does not read is ignored.
    void Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }
    void Set(const char* uniform, const Vec2& value) { glUniform2fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec3& value) { glUniform3fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Vec4& value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* uniform);

    GLuint program_;
    std::map<std::string_view, GLint> locations_;
};

/// The variants of one pair of shaders, each compiled at its first use.
class ProgramFamily {
public:
    explicit ProgramFamily(std::string name) : name_(std::move(name)) {}

    Program& Use(const std::string& switches);

private:
    std::string name_;
    std::map<std::string, Program> variants_;
};

}  // namespace hm
