#pragma once

#include "VeskEngine/core/DrawingEmpty.h"

namespace gamehall {

/// The empty container from which scenes, dialogs and views derive.
class Node : public DrawingEmpty {
public:
    Node() = default;
};

} // namespace gamehall
