// What the feature screens share of their look, and the keys of their text fields.
#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/Constants.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall {

class DrawingBase;
class EditText;

namespace FeaturePalette {
inline constexpr Color kIvory{247, 243, 232};
inline constexpr Color kLavender{200, 195, 235};
inline constexpr Color kGold{244, 197, 82};
/// The hint of an empty text field.
inline constexpr Color kHint{140, 136, 190};
} // namespace FeaturePalette

/// A count with its noun, grouped and in the number that it takes: `noun` "coins" gives "1 coin" and
/// "1,000 coins", "players" gives "1 player" and "5 players".
std::string countText(std::string_view noun, int64_t count);
/// A price in yuan as the goods card and the pay screen both show it: "¥2".
std::string priceText(int64_t yuan);

/// A text field beside the button that sends it. The focus lights `light`; Enter on the field opens the input
/// method, and Enter on the button calls `submit`. A key that leads nowhere does nothing here.
void onFieldKey(const FocusParam& param, DrawingBase& light, EditText* field, const Callback<void()>& submit);

} // namespace gamehall
