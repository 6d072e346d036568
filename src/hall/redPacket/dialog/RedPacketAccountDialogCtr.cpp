#include "hall/redPacket/dialog/RedPacketAccountDialogCtr.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "hall/common/language/Language.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/gameData/DataManager.h"
#include "hall/redPacket/dialog/RedPacketAccountDialog.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

constexpr const char* kConfigId = "CoinStreamConf";
constexpr int64_t kFreshSeconds = 60;
constexpr int kRequestTime = 5'000;

GameAccountConfig::Entry readEntry(const Json& entry)
{
    return {.tipTxt = optstring(field(entry, "tipTxt")),
        .butTxt = optstring(field(entry, "butTxt")),
        .butType = optstring(field(entry, "butType"))};
}

int64_t now()
{
    return platform::current().clock().unixTime();
}

} // namespace

RedPacketAccountDialogCtr::RedPacketAccountDialogCtr(RedPacketAccountDialog& delegate)
    : m_delegate(&delegate)
{
    events().registerListener(
        PHPCMD::PHP_GET_CONFIG, this, &RedPacketAccountDialogCtr::onGetGameAccountConfig);
}

GameAccountConfig RedPacketAccountDialogCtr::getDefaultConfig()
{
    const auto okWith = [](std::string_view tip) {
        return GameAccountConfig::Entry{g_Language->get(tip), g_Language->get("redPacket_settle_ok"), "2"};
    };
    return {.gt = okWith("redPacket_settle_win"),
        .eq = okWith("redPacket_settle_draw"),
        .lt = okWith("redPacket_settle_lose")};
}

void RedPacketAccountDialogCtr::requestAccountConfig()
{
    const GameAccountConfig* shared = g_DataManager->getGameAccountConfig();
    if (shared && now() - m_requestTime < kFreshSeconds)
        return refreshUI(*shared);
    m_requesting = true;
    g_TVSocket->sendMsg(PHPCMD::PHP_GET_CONFIG, {{"id", kConfigId}},
        {.time = kRequestTime,
            .delay = kRequestTime - 1,
            .msg = g_Language->get("redPacket_settle_loading"),
            .onTimeout = handler(this, &RedPacketAccountDialogCtr::onTimeout)});
}

void RedPacketAccountDialogCtr::onTimeout()
{
    m_requesting = false;
    refreshUI(getDefaultConfig());
}

void RedPacketAccountDialogCtr::onGetGameAccountConfig(const Json& reply)
{
    if (!std::exchange(m_requesting, false))
        return;
    const Json& info = field(reply, "info");
    const Json& data = field(info, "data");
    if (optint(field(reply, "status")) != 0 || field(info, "id") != kConfigId || field(data, "gt").is_null())
        return refreshUI(getDefaultConfig());

    const GameAccountConfig config{.gt = readEntry(field(data, "gt")),
        .eq = readEntry(field(data, "eq")),
        .lt = readEntry(field(data, "lt"))};
    m_requestTime = now();
    g_DataManager->setGameAccountConfig(std::make_shared<GameAccountConfig>(config));
    refreshUI(config);
}

void RedPacketAccountDialogCtr::refreshUI(const GameAccountConfig& config)
{
    if (m_delegate)
        m_delegate->refreshUI({.config = config});
}

} // namespace gamehall
