#include "hall/common/util/ToolsUtil.h"

#include "Rivulon/scrj.h"
#include "VeskEngine/util/StringLib.h"
#include "hall/common/native/NativeCMD.h"
#include "platform/Platform.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

namespace gamehall::ToolsUtil {
namespace {

struct Unit {
    int64_t from;
    int64_t size;
    char letter;
};

// Largest first; the last row takes whatever is left.
constexpr Unit kGroupedUnits[] = {
    {10'000'000'000, 1'000'000'000, 'B'}, {10'000'000, 1'000'000, 'M'}, {0, 1'000, 'k'}};
constexpr Unit kShortUnits[] = {
    {1'000'000'000, 1'000'000'000, 'B'}, {1'000'000, 1'000'000, 'M'}, {0, 1'000, 'K'}};

constexpr int kDefaultAvatar = 1000100;

struct Scaled {
    int64_t whole;
    int64_t tenths;
    char letter;
};

Scaled scale(int64_t amount, std::span<const Unit> units)
{
    const Unit& unit = *std::ranges::find_if(units, [&](const Unit& row) { return amount >= row.from; });
    return {amount / unit.size, amount % unit.size / (unit.size / 10), unit.letter};
}

std::string avatarPath(std::string_view folder, int icon)
{
    return fmt::format("hall/userinfo/{}/{}.png", folder, icon > 0 ? icon : kDefaultAvatar);
}

} // namespace

std::string skipMoney(int64_t amount, std::string_view separator)
{
    constexpr size_t kGroup = 3;
    std::string text = std::to_string(amount);
    const size_t firstDigit = amount < 0 ? 1 : 0;
    for (size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup)
        text.insert(end - kGroup, separator);
    return text;
}

std::string formatMoney(int64_t amount, std::string_view separator, int64_t groupBelow)
{
    constexpr int64_t kLargestWithDecimal = 10'000;
    if (amount < groupBelow || amount < 0)
        return skipMoney(amount, separator);
    const auto [whole, tenths, letter] = scale(amount, kGroupedUnits);
    if (tenths == 0 || whole > kLargestWithDecimal)
        return skipMoney(whole, separator) + letter;
    return fmt::format("{}.{}{}", skipMoney(whole, separator), tenths, letter);
}

std::string formatMoney2(int64_t amount)
{
    constexpr int64_t kLargestPlain = 9'999;
    constexpr int64_t kLargestWithDecimal = 99;
    if (amount <= kLargestPlain)
        return std::to_string(amount);
    const auto [whole, tenths, letter] = scale(amount, kShortUnits);
    if (whole > kLargestWithDecimal)
        return std::to_string(whole) + letter;
    return fmt::format("{}.{}{}", whole, tenths, letter);
}

std::string formatNick(std::string_view nick, int width)
{
    const std::string cut = utf8SubStr(nick, width);
    return cut.empty() || cut == nick ? cut : cut + "...";
}

std::string getHeadPath(int icon)
{
    return avatarPath("head", icon);
}

std::string getHalfPath(int icon)
{
    return avatarPath("half", icon);
}

std::string pictureOr(std::string_view file, std::string_view fallback)
{
    return std::string(platform::current().files().findImage(file, 1) ? file : fallback);
}

void exitGame()
{
    if (platform::current().kind() == kPlatformWin32)
        platform::current().requestExit();
    else
        scrj::callNative(NativeCMD::kExitApp);
}

} // namespace gamehall::ToolsUtil
