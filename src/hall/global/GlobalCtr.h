#pragma once

#include "hall/common/event/Event.h"
#include "hall/common/native/NativeCMD.h"

namespace gamehall {

/// Hears the host's pause and resume and every change of scene, whatever screen is up. The hall needs to do
/// nothing about any of them.
class GlobalCtr : public Object {
public:
    GlobalCtr()
    {
        events().registerListener(NativeCMD::kOnResume, this, [] {});
        events().registerListener(NativeCMD::kOnPause, this, [] {});
        events().registerListener(g_Event->konSceneRun, this, [] {});
    }
};

} // namespace gamehall
