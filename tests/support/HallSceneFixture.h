#pragma once

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/Scenes.h"
#include "hall/gameData/UserInfo.h"
#include "support/NetworkFixture.h"

#include <map>

namespace gamehall {

/// The running hall scene, with the test as its server and its host.
class HallSceneFixture : public NetworkFixture {
protected:
    static constexpr int kMid = 7;
    /// A dialog or a toast can be read after this long.
    static constexpr int kFadeInMs = 250;

    void runHall()
    {
        inApp([] { g_Director->runWithScene(Scenes::HallScene); });
    }

    /// Runs the hall and answers its login and its request for the configuration.
    void enterHall(const Json& toolbar = Json::array(), int64_t coins = 5000)
    {
        runHall();
        const Json account = {{"mid", kMid}, {"login_type", 1}, {"nick", "Ann"}, {"money", coins}};
        answer(PHPCMD::PHP_CORE_LOGIN, {{"account", account}});
        answer(PHPCMD::GET_HALL_CONFIG, {{"hallinfo", {{"toolbar", toolbar}}}});
        answer(PHPCMD::PHP_GAME_LEVEL_LIST, Json::object());
        sent();
    }

    void answer(const WebCommand& cmd, const Json& info)
    {
        receiveWebReply(cmd, {{"status", 0}, {"info", info}});
    }

    /// The bodies of this command's calls among the packets since the last look at them.
    std::vector<Json> webRequests(const WebCommand& cmd) { return allWebRequests()[cmd.subCommand()]; }

    /// The bodies of all web API calls since the last look at the packets, by sub-command.
    std::map<int, std::vector<Json>> allWebRequests()
    {
        std::map<int, std::vector<Json>> requests;
        for (const wire::Packet& packet : sent()) {
            wire::PacketReader reader(packet);
            reader.readInt();
            if (packet.command != PHPCMD::SEND_PHP_REQUEST_NEW)
                continue;
            const int subCommand = reader.readInt();
            reader.readInt();
            requests[subCommand].push_back(Json::parse(reader.readString()));
        }
        return requests;
    }

    /// Runs `step` as one engine event, and lets the traffic that it causes settle.
    void inApp(const std::function<void()>& step)
    {
        {
            const Runtime::EventScope event;
            step();
        }
        settle();
    }

    /// Presses the keys, each with time for the focus frame to arrive.
    void pressSlowly(std::initializer_list<int> keys)
    {
        for (const int key : keys) {
            press(key);
            advance(400);
        }
    }

    static std::string scene() { return g_Director->getRunningScene()->className(); }
    static std::string dialog()
    {
        const TVDialogBase* current = g_DialogManager->getCurDialog();
        return current ? current->className() : "";
    }
};

} // namespace gamehall
