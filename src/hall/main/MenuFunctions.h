// What the entries of the toolbars' menus open. The server's configuration says which of them appear where.
#pragma once

namespace gamehall {

struct HallEntry;

namespace MenuFunctions {

/// Opens the function that the entry's id names. False for an id that names none.
bool open(const HallEntry& entry);
void openCoinMarket();
/// The host's activity centre. The desktop has none, and shows the receipt of a red packet instead.
void openActivityCentre();

} // namespace MenuFunctions
} // namespace gamehall
