#include "platform/Platform.h"

#include "platform/Log.h"
#include "platform/Workers.h"
#include "platform/audio/Audio.h"
#include "platform/input/ImeEditor.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpCommands.h"
#include "platform/net/SocketClient.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/text/TextEngine.h"

#include <stdexcept>
#include <thread>
#include <utility>

namespace gamehall::platform {
namespace {

constexpr std::chrono::microseconds kSettlePause{200};
/// A login, its answer and the requests that the answer leads to take three; a longer exchange with the local
/// peer goes on in the next frame.
constexpr int kMostLocalRounds = 4;

Platform* s_current = nullptr;

} // namespace

Platform& current()
{
    if (!s_current)
        throw std::logic_error("there is no Platform");
    return *s_current;
}

Platform::Platform(Options options)
    : m_options(std::move(options))
    , m_clock(m_options.clock)
    , m_random(m_options.seed)
    , m_files(m_options.assetFolder.empty() ? executableFolder() / "assets" : m_options.assetFolder,
          m_options.dataFolder)
    , m_records(m_files.folder(Storage::Dict))
    , m_audio(std::make_unique<Audio>(m_files, m_options.mute))
    , m_sockets(std::make_unique<SocketClient>())
    , m_workers(std::make_unique<Workers>())
{
    if (s_current)
        throw std::logic_error("a second Platform while there is one");
    setLogEnabled(m_options.verboseLog);
    openScreen();
    m_ime = std::make_unique<ImeEditor>(window());
    defineValues();
    defineCounters();
    defineFileOperations();
    s_current = this;
}

Platform::~Platform()
{
    endRun();
    // The jobs have been cancelled, so that none opens the library on its way out.
    releaseHttpAfterFirstFrame();
    m_host.reset();
    s_current = nullptr;
    setLogEnabled(true);
}

void Platform::openScreen()
{
    if (m_options.window) {
        m_window = std::make_unique<Window>(Window::Options{.width = m_options.screenWidth,
            .height = m_options.screenHeight,
            .fullscreen = m_options.fullscreen});
        m_options.screenWidth = static_cast<int>(m_window->screenSize().width);
        m_options.screenHeight = static_cast<int>(m_window->screenSize().height);
        m_awaitingFirstFrame = true;
        holdHttpUntilFirstFrame();
    }
    // The video system has started alone. Under X11 it reads the tables of the keyboard's input method a
    // character at a time, and once a second thread has run, every character read takes a lock: that took it
    // about twice as long. The start's threads begin here, before the renderer gives the window's thread its
    // work and that thread loads the GL driver, since no thread can start while a library loads.
    if (m_options.startThreads)
        m_options.startThreads();
    // Saving a record writes it through to the disk, which no frame should wait for.
    m_records.saveBehind();
    // Pango's own thread reads the font configuration while the window opens.
    TextEngine::startFindingFonts();
    // The library that its thread loads takes under a millisecond.
    m_audio->loadLibraryAhead();
    const auto findPicture = [this](const std::string& name, int density) -> std::optional<PictureFile> {
        const auto image = m_files.findImage(name, density);
        if (!image)
            return std::nullopt;
        return PictureFile{image->path, image->density};
    };
    const Size screen{
        static_cast<double>(m_options.screenWidth), static_cast<double>(m_options.screenHeight)};
    m_renderer = std::make_unique<Renderer>(Renderer::Options{screen, findPicture, m_window.get()});
}

std::unique_ptr<Host> Platform::setHost(std::unique_ptr<Host> host)
{
    return std::exchange(m_host, std::move(host));
}

void Platform::forgetFoundFiles()
{
    if (m_renderer)
        m_renderer->pictures().forgetFoundFiles();
}

void Platform::callHost(std::string_view command)
{
    // The host may write or remove files for the caller, who goes on to read them.
    forgetFoundFiles();
    if (!(m_host && m_host->call(command)) && !runHttpCommand(*this, command))
        logInfo("the host does not know the command {}", command);
}

void Platform::setEntry(std::string_view name, std::function<void()> entry)
{
    m_entries[std::string(name)] = std::move(entry);
}

bool Platform::callEntry(std::string_view name)
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        return false;
    const auto entry = found->second;
    entry();
    return true;
}

void Platform::requestRestart()
{
    m_request = std::max(m_request, Request::Restart);
}

void Platform::requestExit()
{
    m_request = Request::Exit;
}

Platform::Request Platform::takeRequest()
{
    return std::exchange(m_request, Request::None);
}

void Platform::setLocalPeer(std::function<bool()> poll)
{
    m_localPeer = std::move(poll);
}

bool Platform::poll()
{
    if (m_awaitingFirstFrame && m_renderer->stats().framesDrawn > 0) {
        m_awaitingFirstFrame = false;
        releaseHttpAfterFirstFrame();
    }
    const bool peerActed = m_localPeer && m_localPeer();
    // A report may tell of a file that its job has written.
    const bool workersReported = m_workers->deliver([this] { forgetFoundFiles(); });
    // What the sockets send to the local peer is answered at once, and the answer taken in the same frame.
    bool socketsActed = false;
    for (int round = 0; round < kMostLocalRounds && m_sockets->poll(); ++round) {
        socketsActed = true;
        if (!(m_localPeer && m_localPeer()))
            break;
    }
    return socketsActed || workersReported || peerActed;
}

void Platform::settle()
{
    // Traffic that never ends, such as a request that is repeated on every failure, must not stop the clock.
    const auto deadline = std::chrono::steady_clock::now() + 2 * m_options.settlePatience;
    do {
        if (poll())
            continue;
        if (!m_sockets->isBusy() && !m_workers->isBusy(m_options.settlePatience)) {
            m_records.waitForSaves();
            return;
        }
        std::this_thread::sleep_for(kSettlePause);
    } while (m_request == Request::None && std::chrono::steady_clock::now() < deadline);
}

void Platform::endRun()
{
    m_ime->close();
    m_workers->cancelAll();
    if (m_host)
        m_host->endRun();
    m_sockets->reset();
    m_audio->reset();
    m_entries.clear();
    m_records.unloadAll();
    m_values.clear();
    m_files.clearSearchFolders();
    setLogEnabled(m_options.verboseLog);
}

} // namespace gamehall::platform
