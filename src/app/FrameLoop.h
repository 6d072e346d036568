#pragma once

namespace gamehall {

class Application;

/// Runs an application that has a window on the real clock, until it exits or the window is closed. While the
/// screen is still and no timer is near, it sleeps through frames.
void runFrameLoop(Application& application);

} // namespace gamehall
