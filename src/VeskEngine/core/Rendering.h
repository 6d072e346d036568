// How drawings, resources and animated values reach the platform.
#pragma once

namespace gamehall {

namespace platform {
class Renderer;
}

/// The renderer of the running program.
platform::Renderer& renderer();

} // namespace gamehall
