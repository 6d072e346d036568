#pragma once

#include "VeskEngine/core/Object.h"

namespace gamehall {
struct ActivityGoto;
}

// The hall has a class of the same name.
namespace gamehall::texas {

/// Turns a jump from the host's activity centre into a way into the game: quick start, a zone or a blind.
class AcitivityCtr : public Object {
public:
    AcitivityCtr();

private:
    void dispatchEvent(const ActivityGoto& jump);
};

} // namespace gamehall::texas
