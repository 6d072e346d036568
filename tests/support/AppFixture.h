#pragma once

#include "app/Driver.h"
#include "platform/render/Bitmap.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <optional>

#include <gtest/gtest.h>

namespace gamehall {

/// The whole application behind a Driver, with a fixed seed and an empty data folder.
class AppFixture : public testing::Test {
protected:
    /// Starts the application, as in `start({.platform = kPlatformAndroid})`. A second call starts it again
    /// on the same data folder.
    Driver& start(Options options = {}, Program program = {})
    {
        options.dataFolder = dataFolder();
        options.seed = options.seed.value_or(1);
        return m_driver.emplace(options, std::move(program));
    }

    Driver& driver() { return m_driver.value(); }
    const std::filesystem::path& dataFolder() const { return m_dataFolder.path(); }

    /// Presses the keys one after the other, slowly enough for the key filters of every platform.
    void press(std::initializer_list<std::string_view> keys)
    {
        constexpr int kPauseMs = 350;
        for (const std::string_view key : keys) {
            driver().key(key);
            driver().wait(kPauseMs);
        }
    }

    /// The frame, through the driver's `shot`; one pixel when it cannot be written.
    platform::Bitmap shot()
    {
        const std::filesystem::path file = m_shots.path() / "shot.png";
        EXPECT_TRUE(driver().shot(file));
        return platform::Bitmap::load(file).value_or(platform::Bitmap(1, 1));
    }

    LogCapture log;

private:
    TempFolder m_dataFolder;
    TempFolder m_shots;
    std::optional<Driver> m_driver;
};

} // namespace gamehall
