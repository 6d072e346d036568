#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/common/socket/TVSocketWriter.h"

namespace gamehall {

/// Writes a signed request of the web API into its envelope.
class TVPHPWriter : public TVSocketWriter {
public:
    TVPHPWriter();
};

inline constinit Global<TVPHPWriter> g_TVPHPWriter;

} // namespace gamehall
