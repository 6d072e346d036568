#include "config/ChannelConfig.h"

#include "Rivulon/ProjectConfig.h"

namespace gamehall {

ChannelConfig::ChannelConfig()
    : m_channels{
        {1100000, {.name = "TV合集主版本"}},
        {1103000, {.name = "TVTosk渠道"}},
        {1103001, {.name = "TVVimble渠道"}},
        {1103002, {.name = "Corriv渠道"}},
        {1103003, {.name = "Pemrose"}},
        {1103004, {.name = "Lorrin"}},
        {1103005, {.name = "Wexa"}},
        {1103006, {.name = "Hollin"}},
        {1103007, {.name = "Pashen"}},
        {1103008, {.name = "Torvi"}},
        {1103009, {.name = "Bexley"}},
        {1103010, {.name = "Nubbet"}},
        {1103011, {.name = "Yarlo"}},
        {1103012,
            {.name = "Plovix",
                .defaultLogin = "PlovixLogin",
                .defaultLoginType = 3,
                .payAction = Channel::PayAction::isPayDialog,
                .changeKey = true}},
        {1103013, {.name = "Mirrot"}},
        {1103014, {.name = "Quarn", .defaultLogin = "QuarnLogin", .defaultLoginType = 5}},
        {1103015, {.name = "Glenno（Glenno）"}},
        {1103016, {.name = "Mendra", .defaultLogin = "MendraLogin", .defaultLoginType = 2}},
        {1103017, {.name = "Dovel"}},
        {1103018, {.name = "Sendrel"}},
        {1103019, {.name = "Tamsil"}},
        {1103020, {.name = "Orbana"}},
        {1103021, {.name = "Wenlow"}},
        {1103022, {.name = "Jaspin"}},
        {1103023, {.name = "Zantic"}},
        {1103024, {.name = "应用导航"}},
        {1103027, {.name = "IPTV-Hollin", .isIPTV = true}},
        {1103028, {.name = "Pellat-Pemrose", .isIPTV = true}},
        {1103029, {.name = "Skellan", .payMode = Channel::PayMode::isSkellan}},
        {1103030, {.name = "Dunmere"}},
        {1103025, {.name = "RuddleRD"}},
        {2100001, {.name = "AppleTV"}},
        {2100002, {.name = "海外Dovel", .defaultLoginType = 7, .payMode = Channel::PayMode::isHaiwai}},
    }
{
}

const Channel* ChannelConfig::find(int appid) const
{
    const auto row = m_channels.find(appid);
    return row != m_channels.end() ? &row->second : nullptr;
}

Channel& ChannelConfig::current()
{
    const auto row = m_channels.find(g_ProjectConfig->appid);
    return row != m_channels.end() ? row->second : m_unlisted;
}

} // namespace gamehall
