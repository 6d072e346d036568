#include "hall/feature/FeatureLook.h"

#include "VeskEngine/ui/EditText.h"
#include "hall/common/audio/AudioManager.h"

namespace gamehall {

void onFieldKey(const FocusParam& param, DrawingBase& light, EditText* field, const Callback<void()>& submit)
{
    switch (param.event) {
    case KOnFocus:
    case KOnLoseFocus:
        light.setVisible(param.event == KOnFocus);
        if (param.event == KOnFocus && param.key)
            g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        break;
    case KOnEnter:
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        if (field)
            field->openImeEdit();
        else
            submit();
        break;
    case KNone:
        break;
    }
}

} // namespace gamehall
