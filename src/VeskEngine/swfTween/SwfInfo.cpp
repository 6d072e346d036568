#include "VeskEngine/swfTween/SwfInfo.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>

namespace gamehall {
namespace {

enum OperationCode { kDefine = 1, kPlace = 2, kRemove = 3 };

const Json& element(const Json& list, size_t index)
{
    static const Json kAbsent;
    return list.is_array() && index < list.size() ? list[index] : kAbsent;
}

template <size_t Count>
std::optional<std::array<double, Count>> numbersOf(const Json& list)
{
    if (!list.is_array() || list.size() != Count)
        return std::nullopt;
    std::array<double, Count> numbers{};
    std::transform(list.begin(), list.end(), numbers.begin(), checknumber);
    return numbers;
}

SwfPlace placeOf(const Json& values)
{
    SwfPlace place{.depth = checkint(element(values, 1)),
        .character = checkint(element(values, 2)),
        .matrix = numbersOf<6>(element(values, 3)),
        .clipDepth = checkint(element(values, 5))};
    if (const auto color = numbersOf<8>(element(values, 4)))
        place.color = std::apply([](auto... numbers) { return ColorTransform{numbers...}; }, *color);
    if (const Json& name = element(values, 6); name.is_string())
        place.nodeName = name.get<std::string>();
    return place;
}

std::vector<SwfOperation> operationsOf(const Json& frame)
{
    std::vector<SwfOperation> operations;
    for (const Json& values : checktable(frame)) {
        const int code = checkint(element(values, 0));
        const int subject = checkint(element(values, 1));
        if (code == kDefine)
            operations.emplace_back(SwfDefine{subject, checkint(element(values, 2))});
        else if (code == kPlace)
            operations.emplace_back(placeOf(values));
        else if (code == kRemove)
            operations.emplace_back(SwfRemove{subject});
    }
    return operations;
}

} // namespace

std::optional<SwfInfo> SwfInfo::load(std::string_view modulePath)
{
    const std::string file = fmt::format("timelines/{}.json", modulePath);
    const std::optional<Json> record = platform::current().files().readJsonAsset(file);
    std::optional<SwfInfo> info = record ? fromJson(*record) : std::nullopt;
    if (!info)
        logError("{} holds no timeline", file);
    return info;
}

std::optional<SwfInfo> SwfInfo::fromJson(const Json& record)
{
    SwfInfo info{.fps = checknumber(field(record, "fps")),
        .fnum = checkint(field(record, "fnum")),
        .width = checknumber(field(record, "width")),
        .height = checknumber(field(record, "height")),
        .imageName = checkstring(field(record, "imageName"))};
    const Json& frames = field(record, "frames");
    if (info.fps <= 0 || !frames.is_array())
        return std::nullopt;
    for (const Json& frame : frames)
        info.frames.push_back(operationsOf(frame));
    const Json& pinMap = field(record, "imagePinMapName");
    if (pinMap.is_string()) {
        if (const SpriteSheet* sheet = findSpriteSheet(checkstring(pinMap)))
            info.imagePinMapName = std::make_shared<const SpriteSheet>(*sheet);
    } else if (auto sheet = parseSpriteSheet(pinMap, info.imageName)) {
        info.imagePinMapName = std::make_shared<const SpriteSheet>(std::move(*sheet));
    }
    return info;
}

} // namespace gamehall
