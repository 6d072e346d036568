#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "games/texas/room/animation/TeaxsAnimObject.h"

namespace gamehall {

class Player;

struct OtherWinParam {
    double time = 3500;
    Callback<void(OtherWinParam&)> onStart;
    Callback<void(OtherWinParam&)> onFinish;
};

/// The glow on the avatar of a winner who is not the local player. It takes its time also on a seat that has
/// no avatar.
class TeaxOtherWinAnim : public TeaxsAnimStep<OtherWinParam> {
public:
    explicit TeaxOtherWinAnim(Player* seat, OtherWinParam param = {});

    /// The frame that it shows first; the others are read ahead as it plays.
    static ImageSource firstPicture();

private:
    void play() override;

    Ref<Player> m_seat;
};

} // namespace gamehall
