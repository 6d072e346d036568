#pragma once

#include "server/PracticeServer.h"
#include "support/AppFixture.h"

namespace gamehall {

/// A guest who plays the whole application against its practice server. A test fails when its run has reached
/// the error screen or has missed a picture or a sound.
class PlayerFixture : public AppFixture {
protected:
    struct Setup {
        Options options;
        int64_t coins = 10'000;
        /// Replaces the dealer's shuffle.
        std::function<std::vector<server::Card>(const server::Table&)> stackDeck;
        /// May put a ScriptedHost in.
        std::function<void(platform::Platform&)> prepare;
    };

    /// Starts the application without waiting for anything.
    void launch(Setup setup);
    /// Starts it and waits until the hall is idle: logged in, and with all that it asks for after a login.
    void startInHall(Setup setup);
    void startInHall() { startInHall(Setup{}); }
    void TearDown() override;

    /// The class names of the running scene and of the current dialog; empty when there is none.
    std::string scene() { return driver().stats().scene.value_or(""); }
    std::string dialog() { return driver().stats().dialog.value_or(""); }
    bool shows(std::string_view text) { return driver().shows(text); }
    server::PracticeServer& practiceServer() { return *driver().application().practiceServer(); }
    /// Runs `step` inside the application as one engine event, and then a frame.
    void inApp(const std::function<void()>& step);

private:
    bool m_launched = false;
};

} // namespace gamehall
