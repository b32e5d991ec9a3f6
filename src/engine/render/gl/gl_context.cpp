/*
 * Uses the OpenGL context that is already current, or makes one through EGL that has no window,
 * and on destruction takes down only what it made.
 */
#include "engine/render/gl/gl_context.h"

#include <cstring>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/render/renderer.h"

namespace hm {

GlContext::GlContext() {
    // Without a current context this returns null. When the host has one, `context_` stays null
    // and the destructor leaves EGL alone.
    if (glGetString(GL_VERSION)) return;

    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!display_ || !eglInitialize(display_, nullptr, nullptr)) {
        throw GraphicsError("OpenGL cannot be used without a display on this machine");
    }
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        // The destructor does not run when the constructor throws, so the display is released
        // here.
        eglTerminate(display_);
        throw GraphicsError("OpenGL ES 3.0 is not available");
    }
}

bool GlContext::IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

GlContext::~GlContext() {
    if (!context_) return;
    // A context that is still current would outlive its destruction until it is let go.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
    eglReleaseThread();
}

}  // namespace hm
