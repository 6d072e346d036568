#include "config/ActivitySkipConfig.h"

#include "config/ModleConfig.h"
#include "config/Scenes.h"

namespace gamehall::ActivitySkipConfig {

std::optional<Jump> find(std::string_view target, std::string_view desc)
{
    using namespace Scenes;
    // Each target's default row comes last.
    const Jump jumps[] = {
        {"lobby", "", {}, HallScene},
        {"store", "gold", ModleConfig::GoldMarket, MarketScene.with({"gold"})},
        {"store", "prop", ModleConfig::PropMarket, MarketScene.with({"prop"})},
        {"store", "", ModleConfig::GoldMarket, MarketScene.with({"gold"})},
        {"exchange", "code", {}, ExchangeScene.with({"exchangeNum"})},
        {"exchange", "diamond", {}, ExchangeScene.with({"diamondExchange"})},
        {"exchange", "phoneTicket", {}, ExchangeScene.with({"exchangePhoneTicket"})},
        {"exchange", "", {}, ExchangeScene.with({"exchangePhoneTicket"})},
        {"about", "", {}, AboutScene},
        {"feedback", "", {}, FeedBackScene},
        {"setting", "main", ModleConfig::Userinfo, UserInfoScene},
        {"setting", "head", ModleConfig::Userinfo, UserInfoScene.with({"head"})},
        {"setting", "", ModleConfig::Userinfo, UserInfoScene},
        {"redpacket", "send", {}, RedPacketSendScene},
        {"redpacket", "", {}, RedPacketSendScene},
        {"mj", "hall", ModleConfig::SCMJ, {}},
        {"mj", "", ModleConfig::SCMJ, {}},
        {"xq", "hall", ModleConfig::Chess, {}},
        {"xq", "", ModleConfig::Chess, {}},
        {"texas", "hall", ModleConfig::Texas, {}},
        {"texas", "", ModleConfig::Texas, {}},
        {"ddz", "hall", ModleConfig::DDZ, {}},
        {"ddz", "", ModleConfig::DDZ, {}},
    };
    for (const Jump& jump : jumps) {
        if (jump.target == target && (jump.desc == desc || jump.desc.empty()))
            return jump;
    }
    return std::nullopt;
}

} // namespace gamehall::ActivitySkipConfig
