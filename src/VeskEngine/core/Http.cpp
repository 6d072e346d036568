#include "VeskEngine/core/Http.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/WeakTable.h"

namespace gamehall {
namespace {

constinit Global<WeakTable<int, Http>> s_objs;

} // namespace

Http::Http(HttpKind requestType, HttpResponseKind responseType, std::string_view url)
    : m_requestID(http_request_create(requestType, responseType, url))
{
    makeGlobal(s_objs).set(m_requestID, this);
}

void Http::dtor()
{
    http_request_destroy(std::exchange(m_requestID, 0));
    Object::dtor();
}

void Http::execute()
{
    http_request_execute(m_requestID, "httpEvent");
}

void event_http_response_httpEvent()
{
    if (Http* http = makeGlobal(s_objs).find(http_request_get_current_id()))
        http->m_eventCallback(*http);
}

} // namespace gamehall
