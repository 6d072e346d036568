#pragma once

#include "hall/feature/FeatureScene.h"

namespace gamehall {

struct FocusParam;

/// Switches the background music and the sound effects on and off, and keeps the choice in the user's record
/// "audioSetting", which the hall applies again after each login.
class AudioSettingScene : public FeatureScene {
public:
    AudioSettingScene();

    void run() override;

private:
    void bindSwitch(std::string_view row, int entry, bool music);
    void onSwitchEvent(std::string_view row, bool music, const FocusParam& param);
    void showSwitch(std::string_view row, bool music);
};

} // namespace gamehall
