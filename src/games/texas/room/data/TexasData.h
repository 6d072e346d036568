// The poker module's saved record, kept for each user. It counts how often a hint was due.
#pragma once

#include <string_view>

namespace gamehall::TexasData {

/// Adds one to the saved count unless it has reached the limit, and says whether it did. The record's other
/// fields stay.
bool countUpTo(std::string_view counter, int limit);

} // namespace gamehall::TexasData
