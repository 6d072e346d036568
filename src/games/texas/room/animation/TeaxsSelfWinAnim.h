#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "games/texas/room/animation/TeaxsAnimObject.h"
#include "games/texas/room/config/RoomTypes.h"

#include <optional>

namespace gamehall {

struct SelfWinParam {
    /// Absent when the winner's cards were not shown.
    std::optional<HandType> handType;
    Callback<void(SelfWinParam&)> onStart;
    Callback<void(SelfWinParam&)> onFinish;
};

/// The large effect over the table when the local player wins a pot. Each hand from the flush upward has its
/// own; the lower ones share a plain one.
class TeaxsSelfWinAnim : public TeaxsAnimStep<SelfWinParam> {
public:
    explicit TeaxsSelfWinAnim(DrawingBase* roomView, SelfWinParam param = {});

    /// The frame that it shows first for such a hand; the others are read ahead as it plays.
    static ImageSource firstPicture(std::optional<HandType> handType);

private:
    void play() override;

    Ref<DrawingBase> m_roomView;
};

} // namespace gamehall
