#pragma once

#include "Rivulon/api/Director.h"
#include "games/texas/GameMainCtr.h"
#include "games/texas/config/Scenes.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/global/Lobby.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {

struct MockGameHost : GameHost {
    MOCK_METHOD(void, requestEnterRoom, (int, int, RequestOptions), (override));
    MOCK_METHOD(void, onGameClick, (int), (override));
    MOCK_METHOD(bool, isBankrupt, (), (override));
    MOCK_METHOD(bool, hasHelpCount, (), (override));
};

/// Stands for any scene that a test only needs to arrive in.
struct BlankScene : GameScene, SettleHost {
    BlankScene() = default;
    template <class Data>
    explicit BlankScene(const Data&)
    {
    }
    void showSettle(const GameOverSettle& settle) override { shownSettle = settle; }

    std::optional<GameOverSettle> shownSettle;
};

/// The poker module, loaded into a connected hall whose scenes are blank.
class TexasFixture : public NetworkFixture {
protected:
    static constexpr int kSelf = 7;

    TexasFixture();
    ~TexasFixture() override;

    /// The packets since the last call, each as its command and body in hexadecimal: "212c:00000001".
    std::vector<std::string> sentHex();

    testing::NiceMock<MockGameHost> hall;
    Ref<GameMainCtr> game;
};

} // namespace gamehall
