#pragma once

#include "VeskEngine/core/Object.h"

namespace gamehall {

struct GameOverSettle;

/// The lobby's controller.
class TexasMainEnSceneCtr : public Object {
public:
    /// Sums up the stay at a table, unless no hand was played.
    void onGameOverSettle(const GameOverSettle& record);
};

} // namespace gamehall
