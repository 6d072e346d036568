#include "platform/render/Window.h"

#include "platform/input/KeyCodes.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace gamehall::platform {
namespace {

[[noreturn]] void fail(std::string_view what)
{
    throw GraphicsError(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen)
    {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody polls the events of such a window, so SDL must not turn Ctrl-C into one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("start the video system");
        // SDL falls back on a window that nobody sees, and the program would run on unseen until killed.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)
            && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw GraphicsError("no display was found, so the window cannot be seen");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* openWindow(const Window::Options& options)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The switch to full screen comes too late for the first question about the size.
    SDL_DisplayMode mode{.w = options.width, .h = options.height};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) != 0)
        fail("find the size of the display");
    return SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.w, mode.h, flags);
}

/// Whether the list of names, each followed by a space or the end, has that name.
bool lists(std::string_view extensions, std::string_view name)
{
    return extensions.find(fmt::format("{} ", name)) != std::string_view::npos || extensions.ends_with(name);
}

/// Under GLX, which tells nothing of the back buffer and swaps it whole: Mesa's copy of boxes of the back
/// buffer to the window. The back buffer, which is then never swapped, keeps its pixels.
struct SubBufferCopy {
    using Copy = void (*)(Display*, XID, int, int, int, int);
    using Extensions = const char* (*)(Display*, int);

    explicit SubBufferCopy(SDL_Window* window)
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
            return;
        const auto extensions =
            reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const char* names =
            extensions ? extensions(info.info.x11.display, DefaultScreen(info.info.x11.display)) : nullptr;
        if (!names || !lists(names, "GLX_MESA_copy_sub_buffer"))
            return;
        copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        display = info.info.x11.display;
        drawable = info.info.x11.window;
    }

    Copy copy = nullptr;
    Display* display = nullptr;
    XID drawable = 0;
};

/// What EGL can say of the back buffer, where SDL drew the context with it, or else GLX.
struct BackBuffer {
    explicit BackBuffer(SDL_Window* window)
        : display(eglGetCurrentDisplay())
        , surface(eglGetCurrentSurface(EGL_DRAW))
    {
        if (eglGetCurrentContext() == EGL_NO_CONTEXT || surface == EGL_NO_SURFACE) {
            if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
                subBuffers.emplace(window);
            keeps = subBuffers && subBuffers->copy;
            return;
        }
        // Only a pbuffer answers this, and swapping one leaves it as it is.
        EGLint largest = -1;
        eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest);
        keeps = largest != -1;
        const char* text = eglQueryString(display, EGL_EXTENSIONS);
        const std::string_view extensions = text ? text : "";
        const auto has = [&](std::string_view name) { return lists(extensions, name); };
        tellsAge = has("EGL_EXT_buffer_age");
        if (has("EGL_KHR_swap_buffers_with_damage"))
            swapWithDamage = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(
                eglGetProcAddress("eglSwapBuffersWithDamageKHR"));
        else if (has("EGL_EXT_swap_buffers_with_damage"))
            swapWithDamage = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(
                eglGetProcAddress("eglSwapBuffersWithDamageEXT"));
        if (!keeps && !tellsAge) {
            EGLint behaviour = 0;
            keeps = eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE
                && eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE
                && behaviour == EGL_BUFFER_PRESERVED;
        }
    }

    int age() const
    {
        EGLint age = 0;
        if (tellsAge && eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE)
            return age;
        return keeps ? 1 : 0;
    }

    EGLDisplay display;
    EGLSurface surface;
    bool keeps = false;
    bool tellsAge = false;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage = nullptr;
    std::optional<SubBufferCopy> subBuffers;
};

/// Ctrl-V, or a keyboard's own paste key.
bool isPaste(const SDL_Keysym& key)
{
    return key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0);
}

/// The text on the clipboard, which the editor cleans as it does what is typed.
std::optional<InputEvent> pasted()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (!text || *text == '\0')
        return std::nullopt;
    return TextInput{text.get()};
}

} // namespace

struct Window::Native {
    explicit Native(const Options& options)
        : video(options.offscreen)
    {
        // Under X11, SDL takes GLX for OpenGL ES wherever GLX offers it, and a GLX window tells nothing of
        // its back buffer and shows it whole. Through EGL the buffer keeps its pixels or tells their age, and
        // takes only the boxes that changed where the driver can, so that a screen at rest costs little. GLX
        // stays for where EGL makes no window. A user's own setting of the hint wins over both. With alpha in
        // its buffer the window can be drawn into straight; not every driver has such a buffer.
        for (const char* egl : {"1", "0"}) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
            for (const int alpha : {8, 0}) {
                SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha);
                context.reset();
                window.reset(openWindow(options));
                if (window)
                    context.reset(SDL_GL_CreateContext(window.get()));
                if (context)
                    break;
            }
            if (context)
                break;
        }
        if (!window)
            fail("open a window with OpenGL ES 2");
        if (!context)
            fail("create an OpenGL ES 2 context");
        screen = drawableSize();
        backBuffer.emplace(window.get());
    }

    Size drawableSize() const;
    Rect viewport() const;
    TouchInput finger(FingerAction action, int x, int y) const;
    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> translate(const SDL_WindowEvent& event);

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    Size screen;
    std::optional<BackBuffer> backBuffer;
    bool exposed = false;
    bool hidden = false;
};

Size Window::Native::drawableSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

Rect Window::Native::viewport() const
{
    const Size room = drawableSize();
    const Size size = screen * std::min(room.width / screen.width, room.height / screen.height);
    return {(room.width - size.width) / 2, (room.height - size.height) / 2, size.width, size.height};
}

TouchInput Window::Native::finger(FingerAction action, int x, int y) const
{
    int widthInPoints = 0;
    SDL_GetWindowSize(window.get(), &widthInPoints, nullptr);
    const double pixelsPerPoint = drawableSize().width / std::max(widthInPoints, 1);
    const Rect picture = viewport();
    const Point inPicture{x * pixelsPerPoint - picture.x, y * pixelsPerPoint - picture.y};
    return {action, inPicture * (screen.width / picture.width)};
}

std::optional<InputEvent> Window::Native::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return WindowEvent::Closed;
    case SDL_WINDOWEVENT:
        return translate(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (SDL_IsTextInputActive()) {
            // Q is a letter then, and Escape the keyboard's way out, so a remote's Back needs a code of its
            // own.
            if (event.key.keysym.sym == SDLK_AC_BACK)
                return KeyInput{kDesktopBrowserBack, event.type == SDL_KEYDOWN, event.key.repeat != 0};
            if (event.type == SDL_KEYDOWN && isPaste(event.key.keysym))
                return pasted();
        }
        if (const auto code = desktopKeyCode(event.key.keysym.sym))
            return KeyInput{*code, event.type == SDL_KEYDOWN, event.key.repeat != 0};
        break;
    case SDL_TEXTINPUT:
        return TextInput{event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            return finger(
                event.type == SDL_MOUSEBUTTONDOWN ? kFingerDown : kFingerUp, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            return finger(kFingerMove, event.motion.x, event.motion.y);
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<InputEvent> Window::Native::translate(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        exposed = true;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(hidden, true))
        return WindowEvent::Hidden;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (back && std::exchange(hidden, false))
        return WindowEvent::Shown;
    return std::nullopt;
}

Window::Window(const Options& options)
    : m_native(std::make_unique<Native>(options))
{
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

Size Window::screenSize() const
{
    return m_native->screen;
}

Rect Window::viewport() const
{
    return m_native->viewport();
}

std::optional<InputEvent> Window::pollEvent()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto input = m_native->translate(event))
            return input;
    }
    return std::nullopt;
}

void Window::setTextInput(bool enable)
{
    if (enable)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::waitForEvent(int milliseconds)
{
    // With its other drivers SDL waits by looking every millisecond, which costs more than running frames.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland")
        SDL_WaitEventTimeout(nullptr, milliseconds);
    else
        SDL_Delay(milliseconds);
}

bool Window::takeExposure()
{
    return std::exchange(m_native->exposed, false);
}

void Window::makeCurrent()
{
    SDL_GL_MakeCurrent(m_native->window.get(), m_native->context.get());
}

int Window::backBufferAge()
{
    return m_native->backBuffer->age();
}

bool Window::tellsBackBuffer() const
{
    return m_native->backBuffer->keeps || m_native->backBuffer->tellsAge;
}

void Window::swap(std::span<const Box> changed)
{
    const BackBuffer& backBuffer = *m_native->backBuffer;
    if (backBuffer.keeps && backBuffer.subBuffers) {
        const SubBufferCopy& subBuffers = *backBuffer.subBuffers;
        const Size size = m_native->drawableSize();
        const Box whole{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
        for (const Box& box : changed.empty() ? std::span(&whole, 1) : changed)
            subBuffers.copy(
                subBuffers.display, subBuffers.drawable, box.left, box.top, box.width(), box.height());
        return;
    }
    if (changed.empty() || !backBuffer.swapWithDamage) {
        SDL_GL_SwapWindow(m_native->window.get());
        return;
    }
    std::vector<EGLint> rectangles;
    for (const Box& box : changed)
        rectangles.insert(rectangles.end(), {box.left, box.top, box.width(), box.height()});
    if (backBuffer.swapWithDamage(
            backBuffer.display, backBuffer.surface, rectangles.data(), static_cast<EGLint>(changed.size()))
        != EGL_TRUE)
        SDL_GL_SwapWindow(m_native->window.get());
}

} // namespace gamehall::platform
