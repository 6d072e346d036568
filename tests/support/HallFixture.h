#pragma once

#include "config/Settings.h"
#include "support/EngineFixture.h"
#include "support/ScriptedHost.h"

namespace gamehall {

/// The whole start-up short of running the hall scene: every singleton exists, every scene and dialog is
/// registered, nothing is connected, and a scripted host notes the commands.
class HallFixture : public EngineFixture {
protected:
    HallFixture();

    /// Ends everything and starts up again on the same data folder, with `settings` as they are now.
    /// `prepare` may script the host before the start-up asks it anything.
    void restartHall(Options options = {}, const std::function<void()>& prepare = {});

    /// Sends a remote key, such as kEnterKey, down the platform's key path.
    void press(int key);

    ScriptedHost& host() { return *m_host; }

    Settings settings;

private:
    void startUp(const std::function<void()>& prepare);

    ScriptedHost* m_host = nullptr;
};

} // namespace gamehall
