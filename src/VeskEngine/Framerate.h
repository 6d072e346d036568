#pragma once

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/ResText.h"
#include "VeskEngine/core/Timer.h"

#include <optional>
#include <string>

// The hall has an overlay of the same name.
namespace gamehall::engine {

/// One line at the top left with the frame rate, the texture switches and memory, and the animated values.
class Framerate : public Object {
public:
    explicit Framerate(std::string versionCode);

    void event_anim_framerate();

private:
    std::string m_versionCode;
    Timer m_refresh;
    std::optional<ResText> m_text;
    Ref<DrawingImage> m_drawing;
};

/// Shows the overlay for the rest of the run; a second call does nothing.
void show_fps(std::string versionCode = "");

} // namespace gamehall::engine
