#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // Real GL and a real mixer, with neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
