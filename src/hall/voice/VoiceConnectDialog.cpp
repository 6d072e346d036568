#include "hall/voice/VoiceConnectDialog.h"

#include "Rivulon/scheduler.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/language/Language.h"

namespace gamehall {
namespace {

constexpr int kShowTimeMs = 2000;

} // namespace

VoiceConnectionDialog::VoiceConnectionDialog(const VoiceConnectionData& data)
{
    addChild(SceneLoader::load("hall/voice/voice_connection_layout"));
    m_connectText = find<Text>("connectText");
    refreshUI(data);
    scheduler().performWithDelayGlobal(handler(this, &VoiceConnectionDialog::close), kShowTimeMs);
}

void VoiceConnectionDialog::refreshUI(const VoiceConnectionData& data)
{
    m_connectText->setText(g_Language->get(data.connectFlag ? "connect_success" : "connecting_please_wait"));
}

} // namespace gamehall
