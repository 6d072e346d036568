#pragma once

#include "hall/common/socket/TVSocketReader.h"

namespace gamehall {

/// Reads the poker server's messages. A field that is missing at the end of a packet reads as its default, a
/// counted list stops there, and a byte that names no card reads as none.
class TexasSocketReader : public TVSocketReader {
public:
    TexasSocketReader();
};

} // namespace gamehall
