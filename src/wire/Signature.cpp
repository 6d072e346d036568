#include "wire/Signature.h"

#include "wire/Md5.h"

#include <fmt/format.h>

namespace gamehall::wire {

std::string signingText(const Json& fields)
{
    std::string text;
    int position = 0;
    for (auto member = fields.begin(); member != fields.end(); ++member) {
        const std::string key = fields.is_object() ? member.key() : std::to_string(++position);
        if (member->is_structured())
            text += fmt::format("{}:{{{}}},", key, signingText(*member));
        else if (!member->is_null())
            text +=
                fmt::format("{}:{},", key, member->is_string() ? member->get<std::string>() : member->dump());
    }
    return text;
}

std::string signature(const Json& fields)
{
    return md5(signingText(fields));
}

} // namespace gamehall::wire
