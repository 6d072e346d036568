#include "app/Driver.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/System.h"
#include "platform/input/ImeEditor.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace gamehall {
namespace {

using platform::Clock;

constexpr int kFramesPerSecond = 60;

constexpr std::pair<std::string_view, platform::DesktopKey> kKeys[] = {
    {"up", platform::kDesktopUp},
    {"down", platform::kDesktopDown},
    {"left", platform::kDesktopLeft},
    {"right", platform::kDesktopRight},
    {"enter", platform::kDesktopEnter},
    {"back", platform::kDesktopEscape},
    {"menu", platform::kDesktopSpace},
};

std::optional<std::string> classOf(const Object* object)
{
    return object ? std::optional(object->className()) : std::nullopt;
}

} // namespace

Driver::Driver(const Options& options, Program program)
    : m_application(options, Application::Mode::Driven, std::move(program))
{
}

void Driver::step(Clock::Duration length)
{
    m_application.platform().clock().advance(length);
    if (m_hurries && ++m_steps % kFramesPerSecond != 0)
        m_application.catchUp();
    else
        m_application.frame();
    m_application.settle();
}

void Driver::key(std::string_view name)
{
    const auto* key = std::ranges::find_if(kKeys, [&](const auto& row) { return row.first == name; });
    if (key == std::end(kKeys))
        throw UsageError("the keys are up, down, left, right, enter, back and menu");
    m_application.settle();
    // The window gives a remote's Back its own code while the input-method editor is open.
    const bool typing = m_application.platform().ime().isOpen();
    const int code =
        key->second == platform::kDesktopEscape && typing ? platform::kDesktopBrowserBack : key->second;
    for (const bool down : {true, false})
        m_application.input(platform::KeyInput{.code = code, .down = down});
    m_application.settle();
    step(Clock::kFrame);
}

void Driver::wait(double milliseconds)
{
    until(milliseconds, [] { return false; });
}

bool Driver::until(double milliseconds, const std::function<bool()>& condition)
{
    bool met = false;
    const auto goesOn = [&] { return m_application.isRunning() && !(met = condition()); };
    m_application.settle();
    if (goesOn()) {
        forEachFrame(milliseconds, [&](Clock::Duration length) {
            step(length);
            return goesOn();
        });
    }
    return met;
}

bool Driver::until(double milliseconds, std::string_view text)
{
    return until(milliseconds, [&] { return shows(text); });
}

bool Driver::shows(std::string_view text)
{
    return std::ranges::any_of(
        texts(), [&](const ScreenText& visible) { return visible.text.find(text) != std::string::npos; });
}

std::vector<Driver::ScreenText> Driver::texts()
{
    std::vector<ScreenText> texts;
    for (auto& [text, bounds] : m_application.platform().renderer().visibleTexts()) {
        const double scale = System::getLayoutScale();
        texts.push_back({std::move(text), bounds.x / scale, bounds.y / scale});
    }
    return texts;
}

bool Driver::shot(const std::filesystem::path& file)
{
    platform::Renderer& renderer = m_application.platform().renderer();
    if (!m_mappingsBeforeShots)
        m_mappingsBeforeShots = fileMappings();
    const bool saved = renderer.saveScreenshot(file);
    // The driver draws only for its shots, which come seldom; the GL driver that a shot loads would otherwise
    // keep its context, its threads and its copies of the pictures for the rest of the run.
    renderer.closeOffscreenContext();
    returnFreedMemory();
    // Its compiler cannot be unloaded, and its code would stay in the program's memory.
    returnPagesMappedSince(*m_mappingsBeforeShots);
    return saved;
}

Driver::Stats Driver::stats()
{
    platform::Platform& platform = m_application.platform();
    const platform::RenderStats render = platform.renderer().stats();
    return {
        .scene = classOf(g_Director ? g_Director->getRunningScene() : nullptr),
        .dialog = classOf(g_DialogManager ? g_DialogManager->getCurDialog() : nullptr),
        .drawings = render.drawings,
        .resources = render.resources,
        .anims = render.anims,
        .listeners = m_application.isRunning() ? static_cast<int>(events().listenerCount()) : 0,
        .framesDrawn = render.framesDrawn,
        .missingAssets = render.missingPictures + static_cast<int>(platform.files().missingAssets().size()),
        .errors = m_application.errorCount(),
    };
}

} // namespace gamehall
