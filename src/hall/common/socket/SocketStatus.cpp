#include "hall/common/socket/SocketStatus.h"

#include <array>

namespace gamehall {

std::string_view statusText(SocketStatus status)
{
    static constexpr std::array kTexts = {"enable", "connecting", "timeout", "reconnecting", "connectfailure",
        "connected", "closing", "closed", "disabled"};
    return kTexts.at(static_cast<size_t>(status));
}

} // namespace gamehall
