#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "games/texas/room/animation/TeaxsAnimObject.h"

#include <array>
#include <vector>

namespace gamehall {

class Image;

struct ShowPublicCardParam {
    /// The card's top left corner on the layer.
    Point from;
    Point to;
    /// With 0 the card turns where it is.
    double movetime = 0;
    double opentime = 500;
    /// 4 for the turn, 5 for the river.
    int cardType = 1;
    Callback<void(ShowPublicCardParam&)> onStart;
    Callback<void(ShowPublicCardParam&)> onFinish;

    // For the older flips.
    /// That of the back when absent.
    std::optional<Size> size;
    /// Before the first frame.
    double delay = 0;
    bool turnsBeforeSliding = false;
    /// In place of the back and the frames of `cardType`; the first is also the back.
    std::vector<ImageSource> frames;
};

/// A card back that slides to its place, turns over and disappears, so that the real card can be shown.
class TeaxsShowPublicCardAnim : public TeaxsAnimStep<ShowPublicCardParam> {
public:
    /// Position 1 first.
    static constexpr std::array<std::string_view, 5> s_pubBackCardImg{
        "games/texas/room/poker/publicCard/public_1.png", "games/texas/room/poker/publicCard/public_2.png",
        "games/texas/room/poker/publicCard/public_3.png", "games/texas/room/poker/publicCard/public_4.png",
        "games/texas/room/poker/publicCard/public_5.png"};

    TeaxsShowPublicCardAnim(DrawingBase* layer, ShowPublicCardParam param);

    /// What the card of that position shows first as it is dealt: its back and the sheet of its turning.
    static std::vector<ImageSource> picturesOf(int cardType);

private:
    void play() override;
    void slide(Callback<void()> then);
    void turn(Callback<void()> then);

    Ref<DrawingBase> m_layer;
    Ref<Image> m_card;
    std::vector<ImageSource> m_frames;
};

} // namespace gamehall
