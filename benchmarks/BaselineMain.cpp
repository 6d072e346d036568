// The baseline: a bare SDL and OpenGL ES window that draws one full-screen blended texture.
// Usage: bench-baseline launch|frames|still --size WxH, or bench-baseline resting --size WxH SIDE

#include "Measure.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <optional>
#include <string_view>

namespace {

using namespace gamehall::bench;

constexpr int kFrames = 1000;

constexpr const char* kVertexSource = R"(
attribute vec2 corner;
varying vec2 place;
void main() { place = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0); })";
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 place;
void main() { gl_FragColor = texture2D(picture, place); })";

SDL_Window* tryWindow(int width, int height)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Baseline", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (window && SDL_GL_CreateContext(window)) {
        SDL_GL_SetSwapInterval(0);
        return window;
    }
    if (window)
        SDL_DestroyWindow(window);
    return nullptr;
}

bool lists(std::string_view extensions, std::string_view name)
{
    for (size_t start = 0; start < extensions.size();) {
        const size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

/// EGL's own display on the X server, which says whether EGL would show only the changed part of a frame:
/// by telling the age of the back buffer or by taking the boxes. As in the game, it is kept until the window
/// is open, so that the driver is loaded once; and EGL is loaded as SDL loads it, so that the baseline links
/// no more than SDL and OpenGL ES.
class EglAnswers {
public:
    EglAnswers()
        : m_library(SDL_LoadObject("libEGL.so.1"))
    {
        using GetDisplay = void* (*)(unsigned platform, void* nativeDisplay, const intptr_t* attributes);
        using Initialize = unsigned (*)(void* display, int* major, int* minor);
        constexpr unsigned kPlatformX11 = 0x31D5;
        const auto getDisplay = function<GetDisplay>("eglGetPlatformDisplay");
        const auto initialize = function<Initialize>("eglInitialize");
        m_queryString = function<QueryString>("eglQueryString");
        m_terminate = function<Terminate>("eglTerminate");
        if (getDisplay && initialize && m_queryString && m_terminate) {
            m_display = getDisplay(kPlatformX11, nullptr, nullptr);
            m_started = m_display && initialize(m_display, nullptr, nullptr);
        }
    }
    EglAnswers(const EglAnswers&) = delete;
    EglAnswers& operator=(const EglAnswers&) = delete;
    ~EglAnswers()
    {
        if (m_started)
            m_terminate(m_display);
        if (m_library)
            SDL_UnloadObject(m_library);
    }

    /// Also where EGL cannot be asked, as in the game.
    bool showsChangedBoxes() const
    {
        constexpr int kExtensions = 0x3055;
        const char* text = m_started ? m_queryString(m_display, kExtensions) : nullptr;
        return !text || lists(text, "EGL_EXT_buffer_age") || lists(text, "EGL_KHR_swap_buffers_with_damage")
            || lists(text, "EGL_EXT_swap_buffers_with_damage");
    }

private:
    using QueryString = const char* (*)(void* display, int name);
    using Terminate = unsigned (*)(void* display);

    template <class Function>
    Function function(const char* name) const
    {
        return m_library ? reinterpret_cast<Function>(SDL_LoadFunction(m_library, name)) : nullptr;
    }

    void* m_library;
    QueryString m_queryString = nullptr;
    Terminate m_terminate = nullptr;
    void* m_display = nullptr;
    bool m_started = false;
};

/// As the game opens its window: under X11 through EGL where EGL would show only the changed part of a
/// frame, else through GLX; and through the other where the first makes none. Sets `throughGlx`.
SDL_Window* openWindow(int width, int height, bool& throughGlx)
{
    SDL_Init(SDL_INIT_VIDEO);
    const bool x11 = SDL_GetCurrentVideoDriver() == std::string_view("x11");
    std::optional<EglAnswers> egl;
    if (x11)
        egl.emplace();
    const bool eglFirst = !egl || egl->showsChangedBoxes();
    for (const bool throughEgl : {eglFirst, !eglFirst}) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, throughEgl ? "1" : "0");
        if (SDL_Window* window = tryWindow(width, height)) {
            throughGlx = x11 && !throughEgl;
            return window;
        }
    }
    throw std::runtime_error(SDL_GetError());
}

void useProgram()
{
    const GLuint program = glCreateProgram();
    for (auto [stage, source] :
        {std::pair(GL_VERTEX_SHADER, kVertexSource), std::pair(GL_FRAGMENT_SHADER, kFragmentSource)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    static constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
}

/// In the format and with the blending that the game uses, so that the driver takes the same paths.
void useTexture(int width, int height)
{
    constexpr uint32_t kTranslucentGreen = 0xC0206040;
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, kTranslucentGreen);
    const GLenum format = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE,
        pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// A box of the given side at the middle of the screen, drawn again sixty times a second, with the rest of
/// the window left as it was.
void drawBoxes(SDL_Window* window, int width, int height, int side)
{
    const Uint64 start = SDL_GetTicks64();
    glEnable(GL_SCISSOR_TEST);
    glScissor((width - side) / 2, (height - side) / 2, side, side);
    for (int frame = 1; SDL_GetTicks64() - start < kStillMs; ++frame) {
        SDL_PumpEvents();
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        glFinish();
        const Uint64 due = start + frame * 1000 / 60;
        if (const Uint64 now = SDL_GetTicks64(); due > now)
            SDL_Delay(static_cast<Uint32>(due - now));
    }
    glDisable(GL_SCISSOR_TEST);
}

void drawFrame(SDL_Window* window)
{
    SDL_PumpEvents();
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    glFinish();
}

} // namespace

int main(int argc, char** argv)
{
    int width = 0;
    int height = 0;
    int side = 0;
    if (argc < 4 || argc > 5 || std::sscanf(argv[3], "%dx%d", &width, &height) != 2
        || (argc == 5 && std::sscanf(argv[4], "%d", &side) != 1))
        return EXIT_FAILURE;
    const std::string_view probe = argv[1];

    bool throughGlx = false;
    SDL_Window* window = openWindow(width, height, throughGlx);
    useProgram();
    useTexture(width, height);
    drawFrame(window);
    report("drawnAt", nowMs());

    if (probe == "frames") {
        std::vector<double> frames(kFrames);
        std::ranges::generate(frames, [&] { return timeMs([&] { drawFrame(window); }); });
        report("wholeMedian", median(frames));
        report("whole99", percentile(frames, 99));
        report("resident", residentMiB());
        report("throughGlx", throughGlx ? 1 : 0);
    } else if (probe == "resting") {
        report("core", corePercent([&] { drawBoxes(window, width, height, side); }));
    } else if (probe == "still") {
        report("core", corePercent([] { SDL_Delay(kStillMs); }));
    }
    return glGetError() == GL_NO_ERROR ? EXIT_SUCCESS : EXIT_FAILURE;
}
