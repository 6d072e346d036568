// The poker module's release notes.
#pragma once

#include <string_view>

namespace gamehall::TexasChangeLog {

inline constexpr std::string_view v100 = R"(Version 1.0.0
Planned:
1. Six-seat no-limit hold'em, played with the remote.
2. Zones lobby and blind selection.)";

inline constexpr std::string_view v110 = R"(Version 1.1.0
Planned:
1. Tips for the dealer, player information and held seats.
Fixed:
1. A player who loses the connection rejoins their table.)";

inline constexpr std::string_view v120 = R"(Version 1.2.0
Planned:
1. The tutorial hand and betting by voice.
Fixed:
1. Side pots are paid one after another.)";

inline constexpr std::string_view v121 = R"(Version 1.2.1
Planned:
1. Jumps from the activity centre.
Fixed:
1. A seat that is listed twice shows its cards once.)";

inline constexpr std::string_view v130 = R"(Version 1.3.0
Planned:
1. The English lobby and the betting panel.
Fixed:
1. The toast bar stays above a scene that opens under it.)";

inline constexpr std::string_view v131 = R"(Version 1.3.1
Planned:
1. A summary after each stay at a table.
Fixed:
1. A rejoin frees the seats of players who have left.)";

} // namespace gamehall::TexasChangeLog
