#include "hall/common/http/HttpManager.h"

#include "VeskEngine/core/Http.h"
#include "platform/Log.h"

namespace gamehall {
namespace {

constexpr int kStatusOk = 200;

HttpOutcome outcomeOf(int command, const Http& request)
{
    HttpOutcome outcome{.command = command,
        .status = request.getResponseCode(),
        .requestData = parseJson(request.getParam()).value_or(Json())};
    if (request.getError() != 0 || outcome.status != kStatusOk)
        outcome.errorCode = HttpErrorType::NETWORKERROR;
    else if (auto reply = parseJson(request.getResponse()); reply && reply->is_structured())
        outcome.reply = std::move(*reply);
    else
        outcome.errorCode = HttpErrorType::JSONERROR;
    return outcome;
}

} // namespace

HttpManager::HttpManager(ConfigMap configMap, PostDataOrganizer postDataOrganizer, UrlOrganizer urlOrganizer)
    : m_configMap(std::move(configMap))
    , m_postDataOrganizer(std::move(postDataOrganizer))
    , m_urlOrganizer(std::move(urlOrganizer))
{
}

bool HttpManager::execute(int command, const Json& data, const Overrides& overrides)
{
    const auto found = m_configMap.find(command);
    if (found == m_configMap.end() || found->second.url.empty()) {
        logError("HttpManager: {}",
            found == m_configMap.end() ? "There is not command like this" : "There is not url in command");
        return false;
    }
    const HttpConfig config = found->second;
    const std::string url = overrides.url.value_or(
        m_urlOrganizer ? m_urlOrganizer(config.url, config.method, config.type) : config.url);
    const int timeout = config.timeout.value_or(m_defaultTimeout);

    Http* request = own<Http>(config.type, kHttpReserved, url);
    if (overrides.head)
        request->addHeader("X-TUNNEL-VERIFY: " + *overrides.head);
    request->setTimeout(timeout, timeout);
    if (config.type == kHttpPost) {
        request->setData(m_postDataOrganizer(config.method, data));
        request->setParam(toJsonText(data));
    }
    request->setEvent(handler(this, [this, command](Http& answered) { onResponse(command, answered); }));

    Running& running = m_running[command];
    running.request = request;
    running.timeout.once(timeout, handler(this, [this, command] {
        finish({.command = command, .errorCode = HttpErrorType::TIMEOUT});
    }));
    logInfo("HttpManager: {} {}", url, toJsonText(data));
    request->execute();
    return true;
}

void HttpManager::testExecute(const std::string& url, const std::string& head, const std::string& api,
    Callback<void(const std::string&)> onLoginResponse)
{
    Http* request = own<Http>(kHttpPost, kHttpReserved, url);
    for (const std::string_view line : {"X-API-VER:8", "api-v8:1", head.c_str()})
        request->addHeader(line);
    request->setData(api);
    request->setEvent([onLoginResponse = std::move(onLoginResponse)](Http& answered) {
        onLoginResponse(answered.getResponse());
        answered.destroy();
    });
    request->execute();
}

void HttpManager::onResponse(int command, Http& request)
{
    // A request that was dropped is kept until here: its record cannot be freed while the host works on it.
    const auto running = m_running.find(command);
    if (running != m_running.end() && running->second.request == &request)
        finish(outcomeOf(command, request));
    request.destroy();
}

void HttpManager::finish(const HttpOutcome& outcome)
{
    m_running.erase(outcome.command);
    events().dispatch(m_event, outcome);
}

void HttpManager::setConfigMap(ConfigMap configMap)
{
    m_running.clear();
    m_configMap = std::move(configMap);
}

void HttpManager::appendConfigs(const ConfigMap& configs)
{
    for (const auto& [command, config] : configs)
        m_configMap[command] = config;
}

} // namespace gamehall
