#pragma once

#include "Rivulon/scheduler.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

class Image;
class Text;

/// A debugging overlay: the frame rate and the texture memory at the top left, the heap in use at the top
/// right.
class Framerate : public Node {
public:
    Framerate();

    /// Starts measuring, unless it has.
    void show();

private:
    void getFramerate();
    void eventAnimFramerate();
    /// The fixed colours of the texts need a dark surface under them.
    void fitPlates();

    int m_fps;
    Ref<Image> m_fpsPlate;
    Ref<Image> m_memoryPlate;
    Ref<Text> m_fpsText;
    Ref<Text> m_memoryText;
    TimerHandle m_fpsHandler;
    TimerHandle m_getFpsHandler;
};

} // namespace gamehall
