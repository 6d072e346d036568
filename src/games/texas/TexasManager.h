#pragma once

#include "VeskEngine/core/Runtime.h"
#include "games/texas/global/ZoneList.h"

namespace gamehall {

class GameHost;
class PayManager;
class ToastAnim;

/// Holds what outlives the poker screens: the toast bar, the offers to a user who is short of coins, the zone
/// list, and what the room and the lobby tell each other.
class TexasManager : public Object {
public:
    struct Shortage {
        int level = 0;
        /// The level's lower limit.
        int64_t needMoney = 0;
    };
    enum class TutorialExit { Lobby, Room };

    explicit TexasManager(GameHost& host);

    GameHost& getHost() const { return m_host; }

    /// Queues a text on the bar at the top of the screen.
    void showToast(std::string text);

    /// Offers the subsidy or, failing that, coins to buy.
    void offerCoins(Shortage shortage);
    /// True when the subsidy was offered. If the coins are still short when its dialog first closes, the buy
    /// offer follows.
    bool showBankrupt(Shortage shortage);
    /// Asks the server for the level's buy offer, and shows it.
    void sendGuideGoodMsg(int level);

    const ZoneList& getServerList() const { return m_severList; }
    void setServerList(ZoneList zones) { m_severList = std::move(zones); }
    /// Takes the zone list from a level-list reply, if that has levels.
    void onGetGameLevelList(const Json& reply);

    /// True from the request to change tables until the next room has opened.
    bool getIsChangeRoom() const { return m_isChangeRoom; }
    void setIsChangeRoom(bool isChangeRoom) { m_isChangeRoom = isChangeRoom; }
    TutorialExit getTutorialToWhere() const { return m_toWhere; }
    void setTutorialToWhere(TutorialExit where) { m_toWhere = where; }

private:
    void onBankruptDialogClosed();
    void onGuideGood(const Json& reply);
    void onPayOrder(const Json& reply);
    void goToLowestRoom();

    GameHost& m_host;
    Ref<ToastAnim> m_toastAnim;
    Ref<PayManager> mPayManager;
    std::optional<Shortage> m_bankRuptData;
    ZoneList m_severList;
    bool m_isChangeRoom = false;
    TutorialExit m_toWhere = TutorialExit::Lobby;
};

inline constinit Global<TexasManager> g_TexasManager;

} // namespace gamehall
