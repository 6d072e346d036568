// What the fuzzers do with one input. Any bytes will do; a fault throws, or stops under a sanitizer.
#pragma once

#include <string_view>

namespace gamehall::fuzz {

/// Seats a client at a table. The input then plays a hostile server, and a player who goes on pressing keys.
void attackClient(std::string_view bytes);

/// The input plays a crowd of hostile clients, and the clock, against the rules of the practice server.
void attackServer(std::string_view bytes);

/// The input spoils the room's background, whose restart markers let groups of its rows be decoded apart:
/// it must decode as it does whole, or not at all where that gives nothing.
void attackPictures(std::string_view bytes);

} // namespace gamehall::fuzz
