#include "platform/host/HostChannel.h"

#include "platform/Platform.h"
#include "platform/Workers.h"
#include "platform/host/HostProtocol.h"

namespace gamehall::platform {
namespace {

std::string asText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? std::string() : toJsonText(value);
}

Record& bridgeRecord(Platform& platform)
{
    return platform.records()[HostCallNS::kRecord];
}

} // namespace

std::optional<HostRequest> readHostRequest(Platform& platform)
{
    const std::string text = bridgeRecord(platform).getString(HostCallNS::kRequest).value_or("");
    const Json request = parseJson(text).value_or(Json());
    std::string method = checkstring(field(request, "method"));
    if (method.empty())
        return std::nullopt;
    return HostRequest{.method = std::move(method),
        .params = checktable(field(request, "params")),
        .sync = checkbool(field(request, "sync_"))};
}

void writeHostAnswer(Platform& platform, const Json& answer)
{
    bridgeRecord(platform).setString(HostCallNS::kAnswer, asText(answer));
}

void sendHostEvent(Platform& platform, std::string_view name, const Json& data)
{
    writeHostAnswer(platform, {{"funcName", name}, {"jsonParam", asText(data)}});
    platform.callEntry(HostCallNS::kEntry);
}

void postHostEvent(Platform& platform, std::string name, Json data)
{
    platform.workers().post(
        [&platform, name = std::move(name), data = std::move(data)] { sendHostEvent(platform, name, data); });
}

} // namespace gamehall::platform
