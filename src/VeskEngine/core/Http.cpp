#include "VeskEngine/core/Http.h"

#include "VeskEngine/core/Runtime.h"

#include <map>

namespace gamehall {
namespace {

constinit Global<std::map<int, Ref<Http>>> s_objs;

} // namespace

Http::Http(HttpKind requestType, HttpResponseKind responseType, std::string_view url)
    : m_requestID(http_request_create(requestType, responseType, url))
{
    makeGlobal(s_objs)[m_requestID] = this;
}

void Http::dtor()
{
    s_objs->erase(m_requestID);
    http_request_destroy(std::exchange(m_requestID, 0));
    Object::dtor();
}

void Http::execute()
{
    http_request_execute(m_requestID, "httpEvent");
}

void event_http_response_httpEvent()
{
    const auto& requests = makeGlobal(s_objs);
    if (const auto found = requests.find(http_request_get_current_id()); found != requests.end()) {
        Http& http = *found->second;
        http.m_eventCallback(http);
    }
}

} // namespace gamehall
