// The ids of the games and of the hall's functions, as the server knows them.
#pragma once

#include <string_view>

namespace gamehall::ModleConfig {

inline constexpr int Hall = 0;
inline constexpr int DDZ = 203;
inline constexpr int SCMJ = 2;
inline constexpr int Texas = 801;
inline constexpr int Chess = 208;

// The items of the server's hall configuration carry these.
inline constexpr int GameList = 1000000;
inline constexpr int Market = 2000000;
inline constexpr int ActivityCentre = 5000000;
inline constexpr int Userinfo = 6000001;
inline constexpr int Help = 6000002;
inline constexpr int AppInfo = 6000003;
inline constexpr int About = 6000004;
inline constexpr int AudioSetting = 6000005;
inline constexpr int Activity = 5000001;
inline constexpr int GoldMarket = 2000001;
inline constexpr int PropMarket = 2000002;
inline constexpr int ExchangePhoneTicket = 7000001;
inline constexpr int ExchangeCode = 7000002;
inline constexpr int DiamondExchange = 7000003;
inline constexpr int RedPacket = 8000000;
inline constexpr int SendRedPacket = 8000001;

struct GameModule {
    int id = 0;
    /// The key in the text tables of its name, for a version record that names none.
    std::string_view defaultName;
    /// Module path of the game's version record.
    std::string_view config;
};

inline constexpr GameModule GAME_CONFIG[] = {
    {DDZ, "game_name_ddz", "games/ddz/config/GameConfig"},
    {SCMJ, "game_name_scmj", "games/scmj/config/GameConfig"},
    {Texas, "game_name_texas", "games/texas/config/GameConfig"},
    {Chess, "game_name_chess", "games/chess/config/GameConfig"},
};

} // namespace gamehall::ModleConfig
