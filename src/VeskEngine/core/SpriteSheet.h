// Sprite-sheet tables, which say where each frame lies in an atlas picture. See docs/layouts.md.
#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "wire/Json.h"

#include <map>
#include <string>
#include <string_view>

namespace gamehall {

/// The frames by name.
using SpriteSheet = std::map<std::string, SheetEntry, std::less<>>;

/// Nothing when it is no table or, with a log line that names `source`, a malformed one.
std::optional<SpriteSheet> parseSpriteSheet(const Json& table, std::string_view source);

/// The table of a module path such as "hall/redPacket/redpacket_pin", which is read once in a run. Null when
/// the assets hold no such table or a malformed one.
const SpriteSheet* findSpriteSheet(std::string_view sheet);

/// A frame that is not there is treated like any missing picture: it is logged and shows the placeholder.
ImageSource spriteFrame(std::string_view sheet, std::string_view frame);

} // namespace gamehall
