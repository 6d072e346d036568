#include "hall/voice/GlobalVoiceCtr.h"

#include "Rivulon/scrj.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "config/DialogConfig.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/voice/VoiceCmd.h"
#include "hall/voice/VoiceConnectDialog.h"

namespace gamehall {
namespace {

constexpr std::pair<std::string_view, RemoteKey> kPadKeys[] = {
    {VoiceCmd::DPAD_UP, kUpKey},
    {VoiceCmd::DPAD_DOWN, kDownKey},
    {VoiceCmd::DPAD_LEFT, kLeftKey},
    {VoiceCmd::DPAD_RIGHT, kRightKey},
    {VoiceCmd::DPAD_CENTER, kEnterKey},
    {VoiceCmd::DPAD_BACK, kBackKey},
};

} // namespace

GlobalVoiceCtr::GlobalVoiceCtr()
{
    events().registerListener(
        VoiceCmd::GameVoiceHandleUIEvent, this, &GlobalVoiceCtr::onGameVoiceHandleUIEvent);
    events().registerListener(
        VoiceCmd::GameVoiceHandlePadEvent, this, &GlobalVoiceCtr::onGameVoiceHandlePadEvent);
    scrj::callNative("initVoice");
}

void GlobalVoiceCtr::onGameVoiceHandleUIEvent(const Json& data)
{
    const std::string event = checkstring(field(data, "UIEvent"));
    if (event == VoiceCmd::UI_CONNECT_CHANGE) {
        mVoiceConnect = true;
        g_DialogManager->showDialog(DialogConfig::VoiceConnectionDialog, {.connectFlag = true});
    } else if (event == VoiceCmd::UI_QRCODE_GEN) {
        mDownUrl = optstring(field(data, "downUrl"));
    }
}

void GlobalVoiceCtr::onGameVoiceHandlePadEvent(const Json& data) const
{
    const std::string pressed = checkstring(field(data, "padEvent"));
    for (const auto& [padKey, remoteKey] : kPadKeys) {
        if (padKey == pressed)
            g_NativeEvent->injectKey(remoteKey);
    }
}

} // namespace gamehall
