#include "support/TexasFixture.h"

#include "config/ModleConfig.h"
#include "hall/market/payScene/PaySceneData.h"

namespace gamehall {

TexasFixture::TexasFixture()
{
    connect();
    logIn(kSelf);
    game = typeOf<GameMainCtr>(g_GameRegistry->at(ModleConfig::Texas).load(hall));

    g_Director->registerScene<BlankScene>(Scenes::HallScene);
    g_Director->registerScene<BlankScene>(Scenes::PayScene);
    g_Director->registerScene<BlankScene>(Scenes::Texas::Main);
    g_Director->registerScene<BlankScene>(Scenes::Texas::Room);
    g_Director->runWithScene(Scenes::HallScene);
    ON_CALL(hall, onGameClick).WillByDefault([] { g_Director->runWithScene(Scenes::Texas::Main); });
}

TexasFixture::~TexasFixture()
{
    // Neither may outlive `hall`.
    g_Director->clearScenes();
    destroy(game);
}

std::vector<std::string> TexasFixture::sentHex()
{
    settle();
    std::vector<std::string> packets;
    for (const wire::Packet& packet : sent()) {
        std::string& text = packets.emplace_back(fmt::format("{:04x}:", packet.command));
        for (const char byte : packet.body)
            text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return packets;
}

} // namespace gamehall
