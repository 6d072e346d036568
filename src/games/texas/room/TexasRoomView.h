#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/room/data/User.h"
#include "games/texas/socket/TexasMessages.h"

namespace gamehall {

class Image;
class MoveEffectAnim;

struct BuyChipsLimits {
    int64_t minBuyChips = 0;
    int64_t maxBuyChips = 0;
    int64_t defaultBuyChips = 0;

    friend bool operator==(const BuyChipsLimits&, const BuyChipsLimits&) = default;
};

struct DealerTip {
    int seatId = kNoSeat;
    int tipMoney = 0;
    bool isSelf = false;
    /// For the local player's own tip: called when the chips have reached the dealer.
    Callback<void()> callBack;
};

/// Where the remote's focus can be put.
enum class RoomFocus { OwnSeat = 0, Heart = 1, StatusBar = 3 };

/// What the room's scene and controller ask of the room view directly. Everything else reaches the view as a
/// room event.
class TexasRoomView : public Node {
public:
    virtual void onKeyDownBack() = 0;
    virtual void onShowRoomMenu() = 0;

    virtual void showSelfHandCard() = 0;
    virtual void onHideSitDownController() = 0;
    /// Removes the betting panel.
    virtual void onHideController() = 0;
    /// Asks the controller for the next hand once the payout has played.
    virtual void onEndGame() = 0;
    virtual void onFeeGirl(const DealerTip& tip) = 0;
    virtual void onAutoBuyChips(const AutoBuyChips& purchase) = 0;

    virtual void showBuyChipsDialog(const BuyChipsLimits& limits) = 0;
    /// False when the dialog shows that player already, or the player is unknown.
    virtual bool showPlayerInfoDialog(int mid) = 0;
    virtual void updatePlayerInfoDialog(const UserPtr& user) = 0;

    virtual void changeSelect(RoomFocus focus) = 0;
    /// The seat whose head this node is.
    virtual std::optional<int> getSeatIdOfHead(const DrawingBase& node) const = 0;
    /// The heart with which the dealer is tipped.
    virtual Image* getHeart() const = 0;
    /// The layer of the seats and cards, on which the focus frame glides.
    virtual DrawingBase* getAddView() const = 0;
    /// The status bar's focused item.
    virtual DrawingBase* getBarFocus() const = 0;
    /// Gives the remote's keys to the status bar, which moves the frame on with its choice.
    virtual void refreshBarFocus(MoveEffectAnim* frame) = 0;
};

} // namespace gamehall
