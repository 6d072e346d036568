#include "VeskEngine/core/HttpRequest.h"

#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/net/HttpCommands.h"

namespace gamehall {
namespace {

using namespace HttpRequestNS;

constinit Global<int> s_lastRequestId;

Dict request(int id)
{
    return Dict(getKey(id));
}

bool isInStep(int id, HttpRequestStep step, std::string_view operation)
{
    if (request(id).getInt(kStep) == step)
        return true;
    logInfo("{} failed {}", operation, id);
    return false;
}

bool mayChange(int id, std::string_view operation, std::string_view change)
{
    switch (request(id).getInt(kStep)) {
    case kHttpRequestNone:
        logInfo("{} failed {}, not create", operation, id);
        return false;
    case kHttpRequestRuning:
        logInfo("{} failed {}, can't {} while execute ", operation, id, change);
        return false;
    default:
        return true;
    }
}

int resultNumber(int id, std::string_view key, std::string_view operation)
{
    return isInStep(id, kHttpRequestFinish, operation) ? static_cast<int>(request(id).getInt(key)) : 0;
}

std::string resultText(int id, std::string_view key, std::string_view operation)
{
    return isInStep(id, kHttpRequestFinish, operation) ? request(id).getString(key) : "";
}

} // namespace

int http_request_create(HttpKind, HttpResponseKind, std::string_view url)
{
    const int id = ++makeGlobal(s_lastRequestId);
    request(id).setInt(kStep, kHttpRequestCreate);
    request(id).setInt(kHeader, 0);
    request(id).setString(kUrl, url);
    return id;
}

void http_request_destroy(int id)
{
    if (mayChange(id, "http_request_destroy", "destroy"))
        request(id).destroy();
}

void http_set_timeout(int id, int milliseconds, int)
{
    if (mayChange(id, "http_set_timeout", "set timeout"))
        request(id).setInt(kTimeout, milliseconds);
}

void http_request_set_data(int id, std::string_view data)
{
    if (mayChange(id, "http_request_set_data", "set data"))
        request(id).setString(kData, data);
}

void http_request_set_agent(int, std::string_view)
{
    logInfo("not support on android platform");
}

void http_request_add_header(int id, std::string_view line)
{
    const int64_t count = request(id).getInt(kHeader);
    request(id).setString(headerKey(count), line);
    request(id).setInt(kHeader, count + 1);
}

void http_request_set_param(int id, std::string_view param)
{
    request(id).setString(kParam, param);
}

void http_request_execute(int id, std::string_view eventName)
{
    if (!isInStep(id, kHttpRequestCreate, "http_request_execute"))
        return;
    Dict(kHttpRequestExecute).setInt(kId, id);
    request(id).setInt(kStep, kHttpRequestRuning);
    request(id).setString(kEvent, eventName);
    platform::current().callHost(kCommand);
}

void http_request_abort(int id)
{
    if (isInStep(id, kHttpRequestRuning, "http_request_abort"))
        request(id).setInt(kAbort, kTrue);
}

std::string http_request_get_response(int id)
{
    return resultText(id, kRet, "http_request_get_response");
}

int http_request_get_abort(int id)
{
    return resultNumber(id, kAbort, "http_request_get_abort");
}

int http_request_get_error(int id)
{
    return resultNumber(id, kError, "http_request_get_error");
}

int http_request_get_response_code(int id)
{
    return resultNumber(id, kCode, "http_request_get_response_code");
}

std::string http_request_get_param(int id)
{
    return resultText(id, kParam, "http_request_get_param");
}

int http_request_get_current_id()
{
    return static_cast<int>(Dict(kHttpResponse).getInt(kId));
}

} // namespace gamehall
