#pragma once

#include "hall/common/socket/TVSocketWriter.h"

namespace gamehall {

/// Writes the bodies of the poker requests, except the room entry, which is the hall's.
class TexasSocketWriter : public TVSocketWriter {
public:
    TexasSocketWriter();
};

} // namespace gamehall
