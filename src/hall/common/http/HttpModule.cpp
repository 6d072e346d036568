#include "hall/common/http/HttpModule.h"

namespace gamehall {
namespace {

constinit Global<HttpModule> s_instance;

std::string postDataOrganizer(const std::string&, const Json& data)
{
    return "api=" + toJsonText(checktable(data));
}

} // namespace

HttpModule& HttpModule::getInstance()
{
    return makeGlobal(s_instance);
}

void HttpModule::releaseInstance()
{
    releaseGlobal(s_instance);
}

HttpModule::HttpModule()
    : m_manager(own<HttpManager>(HttpManager::ConfigMap(), postDataOrganizer, nullptr))
{
    events().registerListener(m_manager->getHttpManagerEvent(), this, &HttpModule::onHttpResponse);
}

bool HttpModule::execute(Request request)
{
    if (request.url.empty())
        return false;
    const int command = ++m_lastCommand;
    m_callbacks[command] = std::move(request.callback);
    m_manager->appendConfigs({{command, {request.url, request.method, request.type, request.timeout}}});
    return m_manager->execute(command, request.data);
}

void HttpModule::onHttpResponse(const HttpOutcome& outcome)
{
    m_manager->removeConfig(outcome.command);
    if (const auto callback = m_callbacks.extract(outcome.command))
        callback.mapped()(outcome.errorCode == HttpErrorType::SUCCESSED, outcome.reply, outcome.errorCode);
}

} // namespace gamehall
