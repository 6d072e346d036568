#pragma once

#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// A keypad at the bottom left of the screen, for developers who have a pointer but no remote. It also
/// presses the keys that the host event "ServerRecv_" brings, as {"keyCode": code} or as the bare code.
class Simulate : public Node {
public:
    Simulate();
};

} // namespace gamehall
