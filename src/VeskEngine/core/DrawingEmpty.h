#pragma once

#include "VeskEngine/core/DrawingBase.h"

namespace gamehall {

/// A drawing that shows nothing itself and groups its children.
class DrawingEmpty : public DrawingBase {
public:
    DrawingEmpty() = default;
};

} // namespace gamehall
