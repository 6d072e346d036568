#include "platform/render/Window.h"

#include "platform/input/KeyCodes.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace gamehall::platform {
namespace {

/// Mesa's software rasteriser draws a tile through a quicker path of its own when all that falls into it is
/// simple enough, and that path blends the edges of pictures up to 3 levels apart from the other. A frame
/// that draws only the boxes that changed would differ from one drawn whole where a box ends inside a tile,
/// and a new context could draw the same frame otherwise than the last. So it always takes the one path. The
/// environment is set before the program's own code runs, as it must be before any thread does, and only
/// where the user has not set it; other drivers ignore it.
[[gnu::constructor]] void drawEveryTileTheSameWay()
{
    setenv("LP_PERF", "no_rast_linear", 0);
}

[[noreturn]] void fail(std::string_view what)
{
    throw GraphicsError(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

/// Whether a Wayland display might be found. Where none can, the Wayland library that SDL tries prints an
/// error line of its own, before the program's.
bool mayReachWayland()
{
    const auto absolute = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && value[0] == '/';
    };
    const char* socket = SDL_getenv("WAYLAND_SOCKET");
    return (socket && *socket) || absolute("WAYLAND_DISPLAY") || absolute("XDG_RUNTIME_DIR");
}

/// SDL's video drivers in its own order, as a list for its hint.
std::string driversBesideWayland()
{
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver != "wayland")
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    return drivers;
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
        const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!chosen && !mayReachWayland())
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driversBesideWayland().c_str());
        const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
        if (!chosen)
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (started != 0)
            fail("start the video system");
        // SDL falls back on a window that nobody sees, and the program would run on unseen until killed.
        if (!chosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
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

/// EGL's own display on the X server, opened before the window to ask whether EGL would show a frame's
/// changed boxes alone: by telling the age of the back buffer or by taking the boxes. Mesa's software
/// rasteriser does neither through EGL, and sends every whole frame over the socket, where its GLX copies the
/// changed boxes through shared memory. Asking loads the driver, which the window then needs as well: so the
/// display is kept until the window is open, and the driver is loaded once.
class EglAnswers {
public:
    EglAnswers()
        : m_display(eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, EGL_DEFAULT_DISPLAY, nullptr))
        , m_started(m_display != EGL_NO_DISPLAY && eglInitialize(m_display, nullptr, nullptr) == EGL_TRUE)
    {
    }
    EglAnswers(const EglAnswers&) = delete;
    EglAnswers& operator=(const EglAnswers&) = delete;
    ~EglAnswers()
    {
        if (m_started)
            eglTerminate(m_display);
    }

    /// Also where EGL cannot be asked, so that it stays the first way.
    bool showsChangedBoxes() const
    {
        const char* text = m_started ? eglQueryString(m_display, EGL_EXTENSIONS) : nullptr;
        if (!text)
            return true;
        return lists(text, "EGL_EXT_buffer_age") || lists(text, "EGL_KHR_swap_buffers_with_damage")
            || lists(text, "EGL_EXT_swap_buffers_with_damage");
    }

private:
    EGLDisplay m_display;
    bool m_started;
};

/// What loading the driver, making the context and compiling the programs take from the allocator, besides
/// the window's own pixels when they come from it: about 12 MiB for Mesa's software rasteriser.
constexpr size_t kDriverMemory = size_t{12} << 20;

/// glibc gives a thread's heap its memory a few pages at a time, and each step changes the process's map of
/// its memory, which waits for the page faults of the other threads. The thread that opens the window took
/// some 2,000 such steps while the first screen was being made, which made compiling the programs three times
/// as slow. So its heap takes about what it needs at once; the pages are not touched, and cost nothing until
/// used.
void takeDriverMemoryAtOnce(Size screen)
{
#ifdef __GLIBC__
    const auto pixels = static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height);
    void* volatile block = std::malloc(kDriverMemory + 4 * pixels);
    std::free(block);
#else
    static_cast<void>(screen);
#endif
}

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
        : options(options)
        , video(options.offscreen)
    {
    }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() { join(); }

    /// Under X11, SDL takes GLX for OpenGL ES wherever GLX offers it, and a GLX window tells nothing of its
    /// back buffer and shows it whole, but for Mesa's copy of boxes. Through EGL the buffer keeps its pixels
    /// or tells their age, and takes only the boxes that changed where the driver can, so that a screen at
    /// rest costs little. GLX stays for where EGL makes no window, or shows every frame whole. A user's own
    /// setting of the hint wins over both. The main thread sets the hint before another thread opens the
    /// window, since SDL's hints must not be added while another thread reads them; that thread alone reads
    /// this one, and may change its value.
    static void preferEgl(bool egl) { SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0"); }

    /// Opens the window and its context, which is then current on the calling thread and waits for the
    /// display's refresh to show a frame; false when the way that the hint gives makes neither. With alpha in
    /// its buffer the window can be drawn into straight; not every driver has such a buffer.
    bool open()
    {
        for (const int alpha : {8, 0}) {
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, alpha);
            context.reset();
            window.reset(openWindow(options));
            if (window)
                context.reset(SDL_GL_CreateContext(window.get()));
            if (context) {
                SDL_GL_SetSwapInterval(1);
                backBuffer.emplace(window.get());
                return true;
            }
        }
        return false;
    }

    /// `open`, through GLX under X11 where EGL would show every frame whole and GLX copies the changed boxes
    /// (see `EglAnswers`). The hint is set on the main thread before this runs and only read here, so that
    /// changing its value here races with nothing; a user's own setting of it is left alone.
    bool openTheCheapestWay()
    {
        if (SDL_GetCurrentVideoDriver() != std::string_view("x11")
            || SDL_getenv(SDL_HINT_VIDEO_X11_FORCE_EGL))
            return open();
        const EglAnswers egl;
        if (egl.showsChangedBoxes())
            return open();
        preferEgl(false);
        if (open() && backBuffer->keeps)
            return true;
        // A GLX window that swaps whole shows no more than EGL's, whose buffer keeps its pixels. The GL
        // library that SDL loaded for GLX goes with the last window of it.
        context.reset();
        window.reset();
        preferEgl(true);
        return open();
    }

    /// On the thread that opens the window, after `open`: the work given to it so far, and then all that
    /// comes until the queue is found empty, which ends its taking work.
    void runWork()
    {
        for (;;) {
            std::vector<std::function<void()>> taken;
            {
                const std::scoped_lock lock(mutex);
                if (work.empty()) {
                    takesWork = false;
                    return;
                }
                taken.swap(work);
            }
            for (auto& each : taken) {
                if (failure)
                    return;
                try {
                    each();
                } catch (...) {
                    failure = std::current_exception();
                }
            }
        }
    }

    /// The thread that opens the window.
    static int openOnThread(void* data)
    {
        Native& native = *static_cast<Native*>(data);
        takeDriverMemoryAtOnce(native.screen);
        try {
            if (native.openTheCheapestWay()) {
                native.runWork();
                SDL_GL_MakeCurrent(native.window.get(), nullptr);
            } else {
                const std::scoped_lock lock(native.mutex);
                native.takesWork = false;
            }
            native.opened.set_value();
        } catch (...) {
            native.opened.set_exception(std::current_exception());
        }
        return 0;
    }

    /// Starts the thread that opens the window, once; where no thread can be had, the window opens here.
    void startOpening()
    {
        if (!std::exchange(toStart, false))
            return;
        // SDL's own kind of thread, since SDL keeps things of each thread that calls it, and frees them only
        // with its own threads.
        opener = SDL_CreateThread(&Native::openOnThread, "window", this);
        if (opener)
            return;
        {
            const std::scoped_lock lock(mutex);
            takesWork = false;
        }
        opening = {};
        openTheCheapestWay();
    }

    void join()
    {
        if (opener)
            SDL_WaitThread(std::exchange(opener, nullptr), nullptr);
    }

    /// Whether the window is open, or has failed to open, so that waiting for it would not wait.
    bool settled() const
    {
        using namespace std::chrono_literals;
        return ready || !opening.valid() || opening.wait_for(0s) == std::future_status::ready;
    }

    /// Waits for a window that opens on a thread of its own, opens it through GLX where EGL made none, makes
    /// its context current here, on the thread that draws, and runs the work that the other thread could not.
    /// Throws GraphicsError, or what the work threw.
    void finish()
    {
        startOpening();
        join();
        if (opening.valid())
            opening.get();
        if (failure)
            std::rethrow_exception(failure);
        if (ready)
            return;
        if (!context) {
            preferEgl(false);
            open();
        }
        if (!window)
            fail("open a window with OpenGL ES 2");
        if (!context)
            fail("create an OpenGL ES 2 context");
        if (screen.width == 0)
            screen = drawableSize();
        if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0)
            fail("use the OpenGL ES 2 context");
        SDL_StopTextInput();
        ready = true;
        runWork();
        if (failure)
            std::rethrow_exception(failure);
    }

    Size drawableSize() const;
    Rect viewport() const;
    TouchInput finger(FingerAction action, int x, int y) const;
    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> translate(const SDL_WindowEvent& event);

    Options options;
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    Size screen;
    std::optional<BackBuffer> backBuffer;
    /// Open, with its context current on the thread that draws.
    bool ready = false;
    bool exposed = false;
    bool hidden = false;
    std::mutex mutex;
    /// What waits for the window to be open; guarded by the mutex, as is whether the thread that opens it
    /// still takes such work.
    std::vector<std::function<void()>> work;
    bool takesWork = false;
    /// What the work threw on the thread that opens the window.
    std::exception_ptr failure;
    std::promise<void> opened;
    std::future<void> opening;
    /// Until the first work is given to the thread that opens the window, or the first call waits for it.
    bool toStart = false;
    SDL_Thread* opener = nullptr;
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

namespace {

/// Where a window's pixels are its size, the screen is known before the window opens, and the window opens
/// on a thread of its own while the first screen is made: loading the driver takes about as long as decoding
/// that screen's pictures. Elsewhere (Wayland's scaled outputs, for one) only the open window tells.
std::optional<Size> sizeBeforeOpening(const Window::Options& options)
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "x11" && driver != "offscreen")
        return std::nullopt;
    SDL_DisplayMode mode{.w = options.width, .h = options.height};
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return std::nullopt;
    return Size{static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

} // namespace

Window::Window(const Options& options)
    : m_native(std::make_unique<Native>(options))
{
    Native& native = *m_native;
    Native::preferEgl(true);
    if (const auto size = sizeBeforeOpening(options)) {
        native.screen = *size;
        // Until it has been waited for, nothing else calls into SDL's video, so the thread has it alone.
        native.takesWork = true;
        native.opening = native.opened.get_future();
        native.toStart = true;
        return;
    }
    native.openTheCheapestWay();
    native.finish();
}
Window::~Window() = default;

void Window::finishOpening()
{
    native();
}

void Window::prepare(std::function<void()> work)
{
    bool given = false;
    {
        const std::scoped_lock lock(m_native->mutex);
        if (m_native->takesWork) {
            m_native->work.push_back(std::move(work));
            given = true;
        }
    }
    if (given) {
        m_native->startOpening();
        return;
    }
    native();
    work();
}

bool Window::isOpen() const
{
    return m_native->ready;
}

void Window::waitForOpening() noexcept
{
    m_native->join();
}

Window::Native& Window::native() const
{
    m_native->finish();
    return *m_native;
}

Size Window::screenSize() const
{
    return m_native->screen;
}

Rect Window::viewport() const
{
    return native().viewport();
}

std::optional<InputEvent> Window::pollEvent()
{
    // A window that is still opening has no events, and SDL's video belongs to the thread that opens it.
    m_native->startOpening();
    if (!m_native->settled())
        return std::nullopt;
    Native& native = this->native();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (auto input = native.translate(event))
            return input;
    }
    return std::nullopt;
}

void Window::setTextInput(bool enable)
{
    native();
    if (enable)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Window::waitForEvent(int milliseconds)
{
    native();
    // With its other drivers SDL waits by looking every millisecond, which costs more than running frames.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland")
        SDL_WaitEventTimeout(nullptr, milliseconds);
    else
        SDL_Delay(milliseconds);
}

bool Window::takeExposure()
{
    return std::exchange(native().exposed, false);
}

void Window::makeCurrent()
{
    const Native& native = this->native();
    SDL_GL_MakeCurrent(native.window.get(), native.context.get());
}

int Window::backBufferAge()
{
    return native().backBuffer->age();
}

bool Window::tellsBackBuffer() const
{
    const BackBuffer& backBuffer = *native().backBuffer;
    return backBuffer.keeps || backBuffer.tellsAge;
}

void Window::swap(std::span<const Box> changed)
{
    Native& native = this->native();
    const BackBuffer& backBuffer = *native.backBuffer;
    if (backBuffer.keeps && backBuffer.subBuffers) {
        const SubBufferCopy& subBuffers = *backBuffer.subBuffers;
        const Size size = native.drawableSize();
        const Box whole{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
        for (const Box& box : changed.empty() ? std::span(&whole, 1) : changed)
            subBuffers.copy(
                subBuffers.display, subBuffers.drawable, box.left, box.top, box.width(), box.height());
        return;
    }
    if (changed.empty() || !backBuffer.swapWithDamage) {
        SDL_GL_SwapWindow(native.window.get());
        return;
    }
    std::vector<EGLint> rectangles;
    for (const Box& box : changed)
        rectangles.insert(rectangles.end(), {box.left, box.top, box.width(), box.height()});
    if (backBuffer.swapWithDamage(
            backBuffer.display, backBuffer.surface, rectangles.data(), static_cast<EGLint>(changed.size()))
        != EGL_TRUE)
        SDL_GL_SwapWindow(native.window.get());
}

} // namespace gamehall::platform
