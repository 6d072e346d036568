#include "platform/render/RowGroups.h"

#include <system_error>
#include <thread>

namespace gamehall::platform {

void runInParts(int count, const std::function<void(int)>& part)
{
    std::vector<std::jthread> helpers;
    int started = 1;
    for (; started < count; ++started) {
        try {
            helpers.emplace_back(part, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    part(0);
    for (int left = started; left < count; ++left)
        part(left);
}

} // namespace gamehall::platform
