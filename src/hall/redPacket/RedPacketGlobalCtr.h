#pragma once

#include "VeskEngine/core/Object.h"

namespace gamehall {

/// Announces the red packets that the server pushes, and credits those that the user receives.
class RedPacketGlobalCtr : public Object {
public:
    RedPacketGlobalCtr();
};

} // namespace gamehall
