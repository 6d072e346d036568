#pragma once

#include "VeskEngine/Run.h"
#include "platform/Platform.h"
#include "platform/render/Bitmap.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace gamehall {

/// A running engine with a virtual clock, a fixed seed, an empty data folder, no host and a layout of 1280 by
/// 720. It needs no GL context until pixels are asked for.
class EngineFixture : public testing::Test {
protected:
    using Options = platform::Platform::Options;

    explicit EngineFixture(Options options = {});
    ~EngineFixture() override;

    /// Ends everything and starts again on the same data folder, as in `restart({.kind = kPlatformAndroid})`.
    void restart(Options options = {});

    /// Lets exactly that much time pass, in frames. Jobs and loopback traffic settle before and after each.
    void advance(double milliseconds);
    void runFrames(int count = 1);
    /// Runs one frame that lasts that long, as one in which a scene loads does.
    void slowFrame(double milliseconds);
    /// Lets jobs and loopback traffic finish while the clock stands still.
    void settle() { m_run->settle(); }

    /// The visible texts in drawing order.
    std::vector<std::string> texts();
    /// Whether a visible text contains `text`.
    bool shows(std::string_view text);
    /// Whether the visible texts, read as a sentence (`wordsOf`), contain `words`.
    bool showsWords(std::string_view words);
    platform::Bitmap pixels();
    /// Writes the screen as a PNG.
    void screenshot(const std::filesystem::path& file);

    platform::Platform& services() { return *m_platform; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder.path(); }

    LogCapture log;
    /// The files of the music and the effects that have been started.
    std::vector<std::string> soundsPlayed;

private:
    void step(platform::Clock::Duration length);

    TempFolder m_dataFolder;
    std::unique_ptr<platform::Platform> m_platform;
    std::unique_ptr<gamehall::Run> m_run;
};

} // namespace gamehall
