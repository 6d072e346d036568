#pragma once

#include "hall/common/socket/TVSocketWriter.h"

namespace gamehall {

/// Writes the hall's own packets.
class HallSocketWriter : public TVSocketWriter {
public:
    HallSocketWriter();
};

} // namespace gamehall
