#include "Session.h"

#include "Measure.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/System.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "server/PracticeServer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

namespace gamehall::bench {
namespace {

constexpr int64_t kPatienceMs = 300'000;
/// Outlasts any losing streak.
constexpr int64_t kCoins = 1'000'000'000;
/// In layout units. Above it, "Fold" is the state of a seat and no button.
constexpr double kButtonsTop = 640;

Options seeded(Options options, const std::filesystem::path& dataFolder)
{
    options.dataFolder = dataFolder;
    options.seed = options.seed.value_or(1);
    return options;
}

} // namespace

/// A folder of its own on every run, so that what a run that was killed left behind is never in the way.
Session::DataFolder::DataFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "gamehall-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(fmt::format("cannot make {}", pattern));
    path = pattern;
}

Session::DataFolder::~DataFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Session::Session(Options options, Application::Mode mode)
    : m_application(seeded(std::move(options), m_dataFolder.path), mode,
        {.prepareServer = [](server::Hall::Options& rules) { rules.startingCoins = kCoins; }})
{
    // Frames are not held to the display's refresh, as the baseline's are not. The window may still be
    // opening, with its context on a thread of its own.
    if (platform::Window* window = platform().window())
        window->prepare([] { SDL_GL_SetSwapInterval(0); });
}

void Session::setPace(platform::Clock::Duration step, int framesPerShown)
{
    m_step = step;
    m_framesPerShown = framesPerShown;
}

void Session::press(SDL_Keycode key)
{
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{.key = {.type = type, .keysym = {.sym = key}}};
        SDL_PushEvent(&event);
    }
}

Session::Frame Session::runFrame()
{
    const int64_t drawnBefore = platform().renderer().stats().framesDrawn;
    if (platform().clock().isVirtual())
        platform().clock().advance(m_step);
    else if (m_frames > 0)
        m_loop.waitForNextFrame();

    Frame frame;
    frame.whole = timeMs([&] {
        frame.own = timeMs([this] { m_loop.runFrame(); });
        if (++m_frames % m_framesPerShown == 0) {
            m_application.present();
            glFinish();
        }
    });
    frame.drawn = platform().renderer().stats().framesDrawn > drawnBefore;
    if (m_application.errorCount() > 0 || !m_application.isRunning())
        throw std::runtime_error("the application has failed");
    if (m_observer)
        m_observer(frame);
    return frame;
}

void Session::runUntil(std::string_view what, const std::function<bool()>& condition)
{
    for (const int64_t start = platform().clock().nowMs(); !condition(); runFrame()) {
        if (platform().clock().nowMs() - start > kPatienceMs)
            throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }
}

void Session::wait(int milliseconds)
{
    const int64_t end = platform().clock().nowMs() + milliseconds;
    runUntil("the clock", [&] { return platform().clock().nowMs() >= end; });
}

void Session::reachHall()
{
    runUntil("the hall", [] {
        return g_UserInfo->isLogin() && g_DataManager->getHallData().getHallConfigInfo()
            && !g_DataManager->getRoomList().empty() && !g_DialogManager->getCurDialog();
    });
}

void Session::sitDown()
{
    press(SDLK_RETURN);
    runUntil(
        "a seat", [this] { return m_application.practiceServer()->hall().tableOf(g_UserInfo->getMid()); });
}

const server::Table& Session::dealer()
{
    const server::Table* table = m_application.practiceServer()->hall().tableOf(g_UserInfo->getMid());
    if (!table)
        throw std::runtime_error("the guest is at no table");
    return *table;
}

const server::Table::Member& Session::guest()
{
    return *dealer().findMember(g_UserInfo->getMid());
}

bool Session::isOwnTurn()
{
    const auto isFoldButton = [](const platform::VisibleText& each) {
        return each.text == "Fold" && each.bounds.y >= kButtonsTop * System::getLayoutScale();
    };
    const auto turn = dealer().openTurn();
    return turn && turn->seat == guest().seat
        && std::ranges::any_of(platform().renderer().visibleTexts(), isFoldButton);
}

void Session::waitForTurn()
{
    runUntil("the guest's turn", [this] { return isOwnTurn(); });
}

void Session::playHand()
{
    constexpr int kKeyPauseMs = 400;
    const int hands = guest().visit.hands;
    runUntil("the end of the hand", [&] {
        // Having lost all chips and the seat, the guest buys in again with Enter. While the seat still
        // looks taken, that key opens the player's details instead.
        if (isOwnTurn() || guest().seat == server::Table::kNoSeat) {
            const Object* dialog = g_DialogManager->getCurDialog();
            press(dialog && dialog->className() == "PlayerInfoDialog" ? SDLK_ESCAPE : SDLK_RETURN);
            wait(kKeyPauseMs);
        }
        return guest().visit.hands > hands;
    });
}

} // namespace gamehall::bench
