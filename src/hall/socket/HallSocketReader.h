#pragma once

#include "hall/common/socket/TVSocketReader.h"

namespace gamehall {

/// Reads the hall's own packets. A field that is missing at the end of a packet reads as its default.
class HallSocketReader : public TVSocketReader {
public:
    HallSocketReader();
};

} // namespace gamehall
