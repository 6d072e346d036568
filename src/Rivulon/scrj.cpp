#include "Rivulon/scrj.h"

#include "VeskEngine/core/EventDispatcher.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/host/HostProtocol.h"

namespace gamehall::scrj {
namespace {

platform::Record& record()
{
    return platform::current().records()[HostCallNS::kRecord];
}

void send(std::string_view method, const Json& params, bool sync)
{
    Json request = {{"method", method}, {"params", checktable(params)}};
    if (sync) {
        request["sync_"] = true;
        // What an earlier call left must not pass for this answer.
        record().setString(HostCallNS::kAnswer, "");
    }
    record().setString(HostCallNS::kRequest, toJsonText(request));
    platform::current().callHost(HostCallNS::kCommand);
}

std::string readAnswer()
{
    return record().getString(HostCallNS::kAnswer).value_or("");
}

} // namespace

void callNative(std::string_view method, const Json& params)
{
    if (!method.empty())
        send(method, params, false);
}

std::string syncCallNative(std::string_view method, const Json& params)
{
    if (method.empty())
        return {};
    send(method, params, true);
    return readAnswer();
}

void dispatchHostCall()
{
    const Json call = parseJson(readAnswer()).value_or(Json());
    const std::string name = checkstring(field(call, "funcName"));
    if (name.empty())
        return;
    Json argument = field(call, "jsonParam");
    if (auto decoded = parseJson(checkstring(argument)); decoded && decoded->is_structured())
        argument = std::move(*decoded);
    logInfo("host event {}: {}", name, toJsonText(argument));
    events().dispatch(HostEvent(name), argument);
}

} // namespace gamehall::scrj
