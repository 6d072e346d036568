#pragma once

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// A short number, such as "+1.5K", drawn with one sprite-sheet frame for each character.
class NumImage : public Node {
public:
    struct Options {
        /// As findSpriteSheet() gives it. A frame is named by its character, with or without ".png".
        const SpriteSheet* res = nullptr;
        /// Put before every character, the first one too. It may be negative.
        int space = 0;
    };

    NumImage(std::string_view num, const Options& data);

    /// Leaves out whatever has no frame or is none of the digits and "+-.KMB".
    void setNum(std::string_view num);
    /// Floats away by the move, calls its `onComplete` and destroys itself.
    void fly(MoveBy::Options move);

private:
    const SheetEntry* frameOf(char character) const;

    Options m_data;
    ActionPtr m_flight;
};

} // namespace gamehall
