#include "app/Options.h"
#include "config/Settings.h"
#include "platform/storage/FileIo.h"
#include "server/PracticeServer.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace gamehall;
    try {
        const auto options = parseServerOptions({argv, argv + argc}, std::cout);
        if (!options)
            return EXIT_SUCCESS;
        const Settings settings =
            loadSettings(platform::executableFolder() / "assets/settings.json", options->settingsFile);
        server::PracticeServer server({.host = options->listen.ip,
            .port = static_cast<uint16_t>(options->listen.port),
            .hall = {.roomKey = settings.roomKey, .seed = options->seed}});
        std::cout << "Listening on " << options->listen.ip << ':' << server.port() << std::endl;
        server.run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "gamehall-server: " << error.what() << '\n';
        return kExitBadInput;
    }
}
