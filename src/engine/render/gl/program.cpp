/*
 * Builds shader programs from source files and a set of switches, and caches uniform locations and
 * whole variants so that each is looked up or compiled once.
 */
#include "engine/render/gl/program.h"

#include <sstream>

#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace hm {
namespace {

std::string ReadSource(const std::string& file, const std::string& switches) {
    const std::filesystem::path path = App().Env().installFolder / "assets/shaders" / file;
    const std::optional<std::string> body = ReadFile(path);
    if (!body) throw GraphicsError("cannot read " + path.string());

    std::string source = "#version 300 es\nprecision highp float;\n";
    std::istringstream names(switches);
    for (std::string name; names >> name;) source += "#define " + name + "\n";
    return source + "#line 1\n" + *body;
}

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char messages[512] = "";
    glGetShaderInfoLog(shader, sizeof messages, nullptr, messages);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return messages;
}

}  // namespace

Program::Program(const std::string& name, const std::string& switches) {
    const std::string vertexSource = ReadSource(name + ".vert", switches);
    const std::string fragmentSource = ReadSource(name + ".frag", switches);
    program_ = glCreateProgram();
    std::string messages = Attach(program_, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(program_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program_);

    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // Compile errors are not tested on their own; they make the link fail, and the messages
    // gathered above tell why.
    if (linked) return;
    glDeleteProgram(program_);
    throw GraphicsError(fmt::format("the shader {} ({}) does not build: {}", name, switches, messages));
}

Program::~Program() {
    glDeleteProgram(program_);
}

GLint Program::Locate(const char* uniform) {
    // The key is a view of the caller's text, not a copy, so that text must outlive the program. A
    // result of -1 is cached too, and glUniform calls ignore it.
    const auto [entry, added] = locations_.try_emplace(uniform);
    if (added) entry->second = glGetUniformLocation(program_, uniform);
    return entry->second;
}

Program& ProgramFamily::Use(const std::string& switches) {
    // The program is built in place only for a new key. Keys compare as text, so the same switches
    // in another order make a second variant.
    Program& program = variants_.try_emplace(switches, name_, switches).first->second;
    program.Use();
    return program;
}

}  // namespace hm
