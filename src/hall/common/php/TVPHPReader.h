#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/common/socket/TVSocketReader.h"

namespace gamehall {

/// Takes a reply of the web API out of its envelope, so that it is heard under the command that asked for it.
class TVPHPReader : public TVSocketReader {
public:
    TVPHPReader();
};

inline constinit Global<TVPHPReader> g_TVPHPReader;

} // namespace gamehall
