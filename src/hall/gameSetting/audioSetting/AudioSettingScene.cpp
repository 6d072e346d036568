#include "hall/gameSetting/audioSetting/AudioSettingScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/gameData/DataManager.h"

namespace gamehall {
namespace {

constexpr std::string_view kRecord = "audioSetting";
constexpr Color kOn{244, 197, 82};
constexpr Color kOff{200, 195, 235};

bool isOn(bool music)
{
    return music ? !g_AudioManager->isMusicPause() : !g_AudioManager->isEffectPause();
}

/// 0 is on, as the hall reads it after a login.
void save()
{
    Json saved = g_DataManager->loadData(kRecord).value_or(Json());
    if (!saved.is_object())
        saved = Json::object();
    saved["music"] = isOn(true) ? 0 : 1;
    saved["audio"] = isOn(false) ? 0 : 1;
    g_DataManager->saveData(kRecord, saved);
}

void toggle(bool music)
{
    const bool on = isOn(music);
    if (music)
        on ? g_AudioManager->pauseMusic() : g_AudioManager->resumeMusic();
    else
        on ? g_AudioManager->pauseEffect() : g_AudioManager->resumeEffect();
    save();
}

} // namespace

AudioSettingScene::AudioSettingScene()
    : FeatureScene("hall/gameSetting/audio_setting_layout")
{
    handKeysOn();
    bindSwitch("music", HallKeys::kMusicSwitch, true);
    bindSwitch("effect", HallKeys::kEffectSwitch, false);
}

void AudioSettingScene::run()
{
    FeatureScene::run();
    if (g_KeyManager->getCurEntry() != HallKeys::kMusicSwitch
        && g_KeyManager->getCurEntry() != HallKeys::kEffectSwitch)
        g_KeyManager->pushEntry(HallKeys::kMusicSwitch);
}

void AudioSettingScene::bindSwitch(std::string_view row, int entry, bool music)
{
    g_KeyManager->bind(find(row), entry, this,
        [this, row, music](const FocusParam& param) { onSwitchEvent(row, music, param); });
    showSwitch(row, music);
}

void AudioSettingScene::onSwitchEvent(std::string_view row, bool music, const FocusParam& param)
{
    DrawingBase* view = find(row);
    switch (param.event) {
    case KOnFocus:
    case KOnLoseFocus:
        view->find("light")->setVisible(param.event == KOnFocus);
        if (param.event == KOnFocus && param.key)
            g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        return;
    case KOnEnter:
    case KNone:
        // Enter, Left and Right flip the switch; the other keys have nowhere to go.
        if (param.event == KNone && param.key != KLeft && param.key != KRight)
            return;
        toggle(music);
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        showSwitch(row, music);
        return;
    }
}

void AudioSettingScene::showSwitch(std::string_view row, bool music)
{
    const bool on = isOn(music);
    auto* value = find(row)->find<Text>("value");
    value->setTextToFit(g_Language->get(on ? "turn_on" : "turn_off"));
    value->setColor(on ? kOn : kOff);
}

} // namespace gamehall
