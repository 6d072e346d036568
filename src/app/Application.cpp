#include "app/Application.h"

#include "VeskEngine/core/System.h"
#include "app/Memory.h"
#include "platform/Log.h"
#include "platform/host/LinuxHost.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "server/PracticeServer.h"

namespace gamehall {
namespace {

using platform::Clock;
using platform::Platform;

Platform::Options platformOptions(const Options& options, Application::Mode mode, const Settings& settings)
{
    const bool driven = mode == Application::Mode::Driven;
    return {
        .kind = options.platform,
        .dataFolder = options.dataFolder,
        .screenWidth = options.width,
        .screenHeight = options.height,
        .window = !driven,
        .fullscreen = options.fullscreen,
        .mute = options.mute || driven,
        .clock = mode == Application::Mode::Window ? Clock::Kind::Real : Clock::Kind::Virtual,
        .seed = options.seed,
        // A player's terminal shows what needs their attention, unless the settings ask for the rest.
        .verboseLog = driven || settings.project.DEBUG > 0,
        .startThreads = touchMemoryForStart,
    };
}

} // namespace

Application::Application(const Options& options, Mode mode, Program program)
    : m_program(std::move(program))
    , m_settings(loadSettings(platform::executableFolder() / "assets/settings.json", options.settingsFile))
    , m_platform(platformOptions(options, mode, m_settings))
    , m_input(m_platform)
{
    m_platform.setHost(std::make_unique<platform::LinuxHost>(m_platform));
    if (options.server)
        m_settings.hallServer = options.server;
    else
        startPracticeServer(options);
    if (m_program.prepare)
        m_program.prepare(m_platform);
    startProgram();
}

Application::~Application() = default;

void Application::startPracticeServer(const Options& options)
{
    server::PracticeServer::Options serverOptions{
        .hall = {.roomKey = m_settings.roomKey, .seed = options.seed}};
    if (m_program.prepareServer)
        m_program.prepareServer(serverOptions.hall);
    m_practiceServer = std::make_unique<server::PracticeServer>(serverOptions);
    m_settings.hallServer = ServerAddress{serverOptions.host, m_practiceServer->port()};
    m_platform.setLocalPeer(
        [this] { return m_practiceServer->poll(server::Millis(m_platform.clock().nowMs())); });
}

void Application::input(const platform::InputEvent& event)
{
    runEvent([&] { m_input.route(event); });
}

bool Application::frame()
{
    bool changed = true;
    runEvent([&] { changed = m_run->frame(); });
    return changed;
}

void Application::present()
{
    runEvent([this] { m_platform.renderer().present(); });
}

void Application::catchUp()
{
    runEvent([this] { m_run->catchUp(); });
}

void Application::settle()
{
    runEvent([this] { m_run->settle(); });
}

void Application::runEvent(const std::function<void()>& step)
{
    if (!m_run)
        return;
    const auto error = attempt(step);
    const Platform::Request request = m_platform.takeRequest();
    if (request == Platform::Request::Exit)
        m_run.reset();
    else if (error)
        showError(*error);
    else if (request == Platform::Request::Restart)
        startProgram();
}

void Application::startProgram()
{
    m_run.emplace(m_platform);
    m_showsError = false;
    // What the start-up itself asks for waits until the first event, so that it cannot restart without end.
    if (const auto error = attempt([this] { m_program.start(m_settings); }))
        showError(*error);
}

void Application::showError(const std::string& error)
{
    if (std::exchange(m_showsError, true)) {
        m_failed = true;
        m_run.reset();
        return;
    }
    ++m_errorCount;
    m_run.emplace(m_platform);
    System::setScrError(error);
    if (const auto secondError = attempt([this] { m_program.startError(m_settings); }))
        showError(*secondError);
}

std::optional<std::string> Application::attempt(const std::function<void()>& step)
{
    try {
        const Runtime::EventScope event;
        step();
        return std::nullopt;
    } catch (const platform::GraphicsError&) {
        // Nothing could show an error screen: the program ends with the message.
        throw;
    } catch (const std::exception& error) {
        logError("{}", error.what());
        // The error screen may show it, and reports it.
        return maskSecrets(error.what());
    }
}

} // namespace gamehall
