// The poker module's part of the key map. Its entries have seven digits and begin with 4.
#pragma once

#include "Rivulon/TVHandler/KeysConfig.h"

namespace gamehall {

namespace TexasKeys {
enum Entry : int {
    kDisc = 4000000,
    kDiscLeft,
    kDiscRight,
    kDiscTop,
    kDiscBottom,

    /// Also the tutorial's end button.
    kHandChart = 4010010,
    kSitDown,

    kBuyIn = 4020000,
    kBuyInMinimum,
    kBuyInMaximum,

    kSettlement = 4030000,
    kPlayerInfo = 4040000,

    kFold = 4050000,
    kCheckOrCall,

    kSpare = 4060000,
};
} // namespace TexasKeys

inline KeysMap texasKeysMap()
{
    using namespace TexasKeys;
    const KeyConfig discArrow{.left = kDiscLeft, .right = kDiscRight, .top = kDiscTop, .bottom = kDiscBottom};
    return {
        {kDisc, {}},
        {kDiscLeft, discArrow},
        {kDiscRight, discArrow},
        {kDiscTop, discArrow},
        {kDiscBottom, discArrow},
        {kHandChart, {}},
        {kSitDown, {}},
        {kBuyIn, {.bottom = kBuyInMinimum}},
        {kBuyInMinimum, {.top = kBuyIn, .bottom = kBuyInMaximum}},
        {kBuyInMaximum, {.top = kBuyInMinimum}},
        {kSettlement, {}},
        {kPlayerInfo, {}},
        {kFold, {.right = kCheckOrCall}},
        {kCheckOrCall, {.left = kFold}},
        {kSpare, {}},
    };
}

} // namespace gamehall
