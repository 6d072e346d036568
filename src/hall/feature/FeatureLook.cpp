#include "hall/feature/FeatureLook.h"

#include "VeskEngine/ui/EditText.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/ToolsUtil.h"

#include <fmt/format.h>

namespace gamehall {

std::string countText(std::string_view noun, int64_t count)
{
    const std::string key = fmt::format("count_{}{}", noun, count == 1 ? "_one" : "");
    return g_Language->format(key, ToolsUtil::skipMoney(count));
}

std::string priceText(int64_t yuan)
{
    return g_Language->format("price_yuan", ToolsUtil::skipMoney(yuan));
}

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
