#include "support/EngineFixture.h"

#include "VeskEngine/core/System.h"
#include "platform/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "support/Words.h"

namespace gamehall {

EngineFixture::EngineFixture(Options options)
{
    restart(std::move(options));
}

EngineFixture::~EngineFixture() = default;

void EngineFixture::restart(Options options)
{
    m_run.reset();
    m_platform.reset();

    options.dataFolder = dataFolder();
    options.seed = options.seed.value_or(1);
    m_platform = std::make_unique<platform::Platform>(std::move(options));
    m_platform->audio().setObserver([this](const std::string& file) { soundsPlayed.push_back(file); });
    // Only errors reach the test's output; `log` has every line.
    setLogEnabled(false);
    m_run = std::make_unique<gamehall::Run>(*m_platform);
    System::setLayoutWidth(1280);
    System::setLayoutHeight(720);
}

void EngineFixture::step(platform::Clock::Duration length)
{
    m_platform->clock().advance(length);
    m_run->frame();
    settle();
}

void EngineFixture::advance(double milliseconds)
{
    settle();
    forEachFrame(milliseconds, [this](platform::Clock::Duration length) {
        step(length);
        return true;
    });
}

void EngineFixture::slowFrame(double milliseconds)
{
    settle();
    step(std::chrono::round<platform::Clock::Duration>(
        std::chrono::duration<double, std::milli>(milliseconds)));
}

void EngineFixture::runFrames(int count)
{
    settle();
    for (; count > 0; --count)
        step(platform::Clock::kFrame);
}

std::vector<std::string> EngineFixture::texts()
{
    std::vector<std::string> texts;
    for (auto& visible : m_platform->renderer().visibleTexts())
        texts.push_back(std::move(visible.text));
    return texts;
}

bool EngineFixture::shows(std::string_view text)
{
    return std::ranges::any_of(
        texts(), [&](const std::string& visible) { return visible.find(text) != std::string::npos; });
}

bool EngineFixture::showsWords(std::string_view words)
{
    return wordsOf(texts()).find(words) != std::string::npos;
}

platform::Bitmap EngineFixture::pixels()
{
    return m_platform->renderer().readPixels();
}

void EngineFixture::screenshot(const std::filesystem::path& file)
{
    EXPECT_TRUE(m_platform->renderer().saveScreenshot(file)) << file;
}

} // namespace gamehall
