// The hall's screens. A game module adds its own in a namespace inside this one.
#pragma once

#include "Rivulon/api/SceneEntry.h"

#include <string>

namespace gamehall {

struct UserInfoSceneData {
    /// "head" opens the choice of avatars.
    std::string type;
};

struct MarketSceneData {
    /// "gold" or "prop".
    std::string type;
};

struct ExchangeSceneData {
    /// The panel that the screen opens with: "exchangePhoneTicket" (also for anything else),
    /// "diamondExchange", "exchangeNum" or "exchangeRecord".
    std::string name;
};

struct PaySceneData;

} // namespace gamehall

namespace gamehall::Scenes {

inline constexpr SceneEntry<> HallScene{"hall/main/HallScene"};
inline constexpr SceneEntry<> TestScene{"hall/mytest/MyTestScene"};
inline constexpr SceneEntry<> TestScene2{"hall/test/TestScene2"};
inline constexpr SceneEntry<> TestScene3{"hall/test/TestScene3"};
inline constexpr SceneEntry<> TestScene4{"hall/test/TestScene4"};
inline constexpr SceneEntry<> AppInfoScene{"hall/appinfo/AppInfoScene"};
inline constexpr SceneEntry<UserInfoSceneData> UserInfoScene{"hall/userinfo/UserInfoScene"};
inline constexpr SceneEntry<MarketSceneData> MarketScene{"hall/market/MarketScene"};
inline constexpr SceneEntry<PaySceneData> PayScene{"hall/market/payScene/PayScene"};
inline constexpr SceneEntry<> HelpScene{"hall/help/HelpScene"};
inline constexpr SceneEntry<> TVSocketTestScene{"hall/common/socket/TVSocketTest/TVSocketTestScene"};
inline constexpr SceneEntry<> FeedBackScene{"hall/help/feedback/FeedBackScene"};
inline constexpr SceneEntry<> AboutScene{"hall/help/about/AboutScene"};
inline constexpr SceneEntry<ExchangeSceneData> ExchangeScene{"hall/exchange/ExchangeScene"};
inline constexpr SceneEntry<> AudioSettingScene{"hall/gameSetting/audioSetting/AudioSettingScene"};
inline constexpr SceneEntry<> RedPacketSendScene{"hall/redPacket/RedPacketSendScene"};

} // namespace gamehall::Scenes
