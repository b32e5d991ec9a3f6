/*
 * Times whole frames of the running game and compares their median with that of a bare frame, a
 * clear and one textured quad on the same machine. Each place gets a bare measurement first, in a
 * graphics context that is gone before the game is made, and then a game of its own that a
 * callback brings to the place.
 */
#include <GLES3/gl3.h>

#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/surface.h"
#include "engine/render/renderer.h"
#include "game/figures.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/played_game.h"

namespace hm {
namespace {

constexpr PixelSize screenSize{540, 960};
constexpr int framesMeasured = 240;

// The corners come from gl_VertexID, so no vertex buffer is needed: ids 0 to 3 give (0,0), (1,0),
// (0,1) and (1,1), which a triangle strip joins into the whole screen.
constexpr char quadVertices[] = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";
constexpr char quadFragments[] = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

/// A clear and one textured quad over the whole screen: what the machine's drawing costs at the least.
double BareFrameMilliseconds() {
    const GlContext context;
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair<GLenum, const char*>(GL_VERTEX_SHADER, quadVertices), {GL_FRAGMENT_SHADER, quadFragments}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    const Surface picture({256, 256});
    Surface frame(screenSize);
    frame.Target(frame.Whole());
    picture.BindTexture();
    Timings frames;
    for (int i = 0; i < framesMeasured; ++i) {
        frames.Time([] {
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            // Without this the timing would cover little more than queueing the commands, not
            // carrying them out.
            glFinish();
        });
    }
    // This one check also covers the shaders: using a program that failed to link raises an error.
    if (glGetError() != GL_NO_ERROR) throw GraphicsError("the bare frame cannot be drawn");
    return frames.Median();
}

/// Frames of logic and drawing, a tenth of a second apart, in a game that `prepare` has brought to that place.
void MeasurePlace(std::string_view place, const std::function<void(PlayedGame&)>& prepare) {
    const double bare = BareFrameMilliseconds();
    PlayedGame game;
    prepare(game);
    Renderer& renderer = Global<Renderer>();
    Timings frames;
    int drawCalls = 0;
    for (int i = 0; i < framesMeasured; ++i) {
        // Stays outside the timed work, which is one step, its drawing and the finish.
        game.player.Wait(0.1);
        frames.Time([&] {
            game.player.Step();
            renderer.DrawFrame();
            renderer.Finish();
        });
        // The highest count of all the frames, because a median would hide a single crowded one.
        drawCalls = std::max(drawCalls, renderer.Stats().drawCalls);
    }
    Report(fmt::format("{}: whole frame", place), frames.Median(), "ms");
    // A median of 4 ms over a bare frame of 0.5 ms gives 8, within the aim of 12.
    Report(fmt::format("{}: in bare frames of {:.2f} ms", place, bare), frames.Median() / bare, "x", 12);
    Report(fmt::format("{}: most draw calls", place), drawCalls, "", 80);
}

}  // namespace

void MeasureFrames() {
    MeasurePlace("home", [](PlayedGame&) {});
    for (const int track : {2001, 2002, 2003}) {
        MeasurePlace(fmt::format("track {}", track), [&](PlayedGame& game) {
            GameManager::Instance()->isAutoDrive = true;
            game.Load(*std::ranges::find(game.Songs(), track, &SongLevelData::_Scene));
            game.Begin();
        });
    }
}

}  // namespace hm
