// Random nicknames, drawn from the lists in the asset "texts/names.json".
#pragma once

#include <string>
#include <string_view>

namespace gamehall::NameLib {

/// An English given name for the type "en". Any other type gives a Chinese name, a surname and two
/// characters, and reseeds the program's random generator from the clock.
std::string getRandomName(std::string_view ntype = {});

} // namespace gamehall::NameLib
