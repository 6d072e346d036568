#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

#include <array>
#include <vector>

namespace gamehall {

class Image;

/// The quick turn of two cards on a seat's head at the showdown. It is hidden between its plays.
class ShowCardAnim : public Node {
public:
    ShowCardAnim();

    /// The frames of its turning.
    static std::vector<ImageSource> pictures();

    /// Replaces a running play, whose callback never comes.
    void play(Callback<void()> callBack);
    void stop();

private:
    std::array<Ref<Image>, 2> m_cards;
};

} // namespace gamehall
