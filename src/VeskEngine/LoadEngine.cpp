#include "VeskEngine/LoadEngine.h"

#include "VeskEngine/Compatible.h"
#include "VeskEngine/atomAnim/SceneLoaderEx.h"
#include "VeskEngine/common/UploadDumpFile.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/Http.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/Socket.h"
#include "VeskEngine/core/SystemEvent.h"
#include "VeskEngine/libQuevo/ShaderManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/net/HttpCommands.h"

namespace gamehall {
namespace {

constinit Global<bool> s_loaded;

void publishEntryPoints(platform::Platform& platform)
{
    platform.sockets().setListener([](const std::string& name, SocketEvent event, wire::Packet packet) {
        event_socket(name, event, std::move(packet));
    });
    platform.setEntry("event_http_response_httpEvent", event_http_response_httpEvent);
    platform.setEntry(DumpUploadNS::kEntry, event_uploadDumpFile_response);
    platform.setEntry("event_call", event_call);
    platform.setEntry("event_backpressed", event_backpressed);
    platform.setEntry("event_system_timer", event_system_timer);
}

} // namespace

void loadEngine()
{
    if (std::exchange(makeGlobal(s_loaded), true))
        return;
    // Made before every other singleton, so that it ends after them.
    EventDispatcher::getInstance();
    publishEntryPoints(platform::current());
    SceneLoader::setEffectHandler([](DrawingImage& image, const std::string& shader, const Json& effect) {
        ShaderManager::addShader(&image, shader, effect);
    });
    logInfo("loadEngineCore");
    SceneLoader::registLoadFunc("AnimFrame", loadAnimFrame);
    logInfo("loadEngineUI_END");
    loadCompatible();
    logInfo("loadEngine_end");
}

} // namespace gamehall
