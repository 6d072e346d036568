#include "support/ScriptedHost.h"

#include "VeskEngine/core/Runtime.h"
#include "platform/Platform.h"
#include "platform/host/HostProtocol.h"

namespace gamehall {

ScriptedHost& ScriptedHost::install()
{
    auto owned = std::make_unique<ScriptedHost>();
    ScriptedHost& host = *owned;
    host.m_replaced = platform::current().setHost(std::move(owned));
    return host;
}

bool ScriptedHost::call(std::string_view command)
{
    const auto request =
        command == HostCallNS::kCommand ? platform::readHostRequest(platform::current()) : std::nullopt;
    if (!request)
        return m_replaced && m_replaced->call(command);

    m_requests.push_back(*request);
    if (const auto script = m_scripts.find(request->method); script != m_scripts.end()) {
        const Json answer = script->second(request->params);
        if (request->sync)
            platform::writeHostAnswer(platform::current(), answer);
    } else if (m_replaced) {
        m_replaced->call(command);
    }
    return true;
}

void ScriptedHost::endRun()
{
    if (m_replaced)
        m_replaced->endRun();
}

void ScriptedHost::answer(std::string method, Json answer)
{
    on(std::move(method), [answer = std::move(answer)](const Json&) { return answer; });
}

void ScriptedHost::answerLater(std::string method, std::string event, Json data)
{
    on(std::move(method), [event = std::move(event), data = std::move(data)](const Json&) {
        platform::postHostEvent(platform::current(), event, data);
        return Json();
    });
}

void ScriptedHost::send(std::string_view event, const Json& data)
{
    const Runtime::EventScope scope;
    platform::sendHostEvent(platform::current(), event, data);
}

std::vector<Json> ScriptedHost::callsOf(std::string_view method) const
{
    std::vector<Json> calls;
    for (const platform::HostRequest& request : m_requests) {
        if (request.method == method)
            calls.push_back(request.params);
    }
    return calls;
}

} // namespace gamehall
