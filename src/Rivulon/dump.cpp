#include "Rivulon/dump.h"

#include "Rivulon/ProjectConfig.h"
#include "platform/Log.h"

namespace gamehall {

void dump(const Json& value, std::string_view description)
{
    if (!g_ProjectConfig || g_ProjectConfig->DEBUG == 0)
        return;
    const std::string text = value.is_string() ? value.get<std::string>() : toJsonText(value);
    logInfo("{}{}{}", description, description.empty() ? "" : " = ", text);
}

} // namespace gamehall
