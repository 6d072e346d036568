#pragma once

#include "hall/common/animation/CircleAnim.h"

namespace gamehall {

/// The hall's turn countdown with the poker module's own pictures.
class WaitingAnim : public CircleAnim {
public:
    static constexpr std::string_view kFolder = "games/texas/room/anim/waitingAnim/";

    WaitingAnim()
        : CircleAnim(kFolder)
    {
    }
};

} // namespace gamehall
