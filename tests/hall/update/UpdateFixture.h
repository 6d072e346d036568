#pragma once

#include "app/MainCtr.h"
#include "config/Settings.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/global/GlobalManager.h"
#include "hall/update/UpdateCtr.h"
#include "platform/host/HostProtocol.h"
#include "platform/host/LinuxHost.h"
#include "support/EngineFixture.h"
#include "support/HttpPeer.h"
#include "support/ScriptedHost.h"

namespace gamehall {

/// The start-up and the global manager on the real host, with `server` as every update server.
class UpdateFixture : public EngineFixture {
protected:
    struct PowerCut {};

    UpdateFixture()
        : settings(loadSettings(services().files().assetFolder() / "settings.json"))
    {
        settings.online.webServer = settings.online.patchServer = settings.online.manifestServer =
            server.url();
    }

    /// Ends the run, if there is one, and starts the next on the same data folder.
    void start(Options options = {})
    {
        restart(std::move(options));
        services().setHost(std::make_unique<MortalHost>(services(), commandsUntilPowerCut));
        host = &ScriptedHost::install();
        act([this] {
            const MainCtr startUp(settings);
            makeGlobal(g_GlobalManager);
        });
    }

    /// Runs `step` as an event, and then all the transfers that it leads to.
    void act(const std::function<void()>& step)
    {
        {
            const Runtime::EventScope event;
            step();
        }
        settle();
    }
    void press(int key)
    {
        constexpr int kPauseMs = 350;
        advance(kPauseMs);
        act([key] { g_NativeEvent->injectKey(key); });
    }

    /// These two play the host's side of the last download, for a test that has scripted "httpGetFile".
    void reportProgress(double percent)
    {
        lastDownload().setDouble(FileDownloadNS::kResult, percent);
        act([] { g_HttpFileGrap->onResponsePeriod(); });
    }
    void endDownload(int result)
    {
        lastDownload().setInt(FileDownloadNS::kResult, result);
        act([] { g_HttpFileGrap->onResponse(); });
    }

    static UpdateCtr& updates() { return *g_GlobalManager->getUpdateCtr(); }
    std::filesystem::path downloads() { return services().files().folder(platform::Storage::User); }

    HttpPeer server;
    Settings settings;
    ScriptedHost* host = nullptr;
    /// The command that counts this down to 0 throws PowerCut instead of being carried out.
    int commandsUntilPowerCut = 0;

private:
    platform::Record& lastDownload()
    {
        const int id = checkint(host->callsOf("httpGetFile").back()["id"]);
        services().records()[FileDownloadNS::kRecord].setInt(FileDownloadNS::kId, id);
        return services().records()[fmt::format("{}{}", FileDownloadNS::kRecord, id)];
    }

    class MortalHost : public platform::LinuxHost {
    public:
        MortalHost(platform::Platform& platform, int& commandsLeft)
            : LinuxHost(platform)
            , m_commandsLeft(commandsLeft)
        {
        }
        bool call(std::string_view command) override
        {
            if (m_commandsLeft > 0 && --m_commandsLeft == 0)
                throw PowerCut();
            return LinuxHost::call(command);
        }

    private:
        int& m_commandsLeft;
    };
};

} // namespace gamehall
