#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/HttpRequest.h"

namespace gamehall {

/// One HTTP request, which the host carries out once. The results can be read from the callback on; the
/// reply to a request that was destroyed meanwhile is dropped.
class Http : public Object {
public:
    Http(HttpKind requestType, HttpResponseKind responseType, std::string_view url);

    /// Only the first value counts, as the limit of the whole request in milliseconds.
    void setTimeout(int connectTimeout, int timeout = 0)
    {
        http_set_timeout(m_requestID, connectTimeout, timeout);
    }
    void setAgent(std::string_view agent) { http_request_set_agent(m_requestID, agent); }
    void addHeader(std::string_view line) { http_request_add_header(m_requestID, line); }
    void setData(std::string_view body) { http_request_set_data(m_requestID, body); }
    /// A value of the caller's, to be read back after the reply.
    void setParam(std::string_view param) { http_request_set_param(m_requestID, param); }
    void setEvent(Callback<void(Http&)> callback) { m_eventCallback = std::move(callback); }

    void execute();
    void abortRequest() { http_request_abort(m_requestID); }

    bool isAbort() const { return http_request_get_abort(m_requestID) == kTrue; }
    int getAbort() const { return isAbort() ? kTrue : kFalse; }
    int getResponseCode() const { return http_request_get_response_code(m_requestID); }
    /// 0, or one of platform::HttpError.
    int getError() const { return http_request_get_error(m_requestID); }
    std::string getResponse() const { return http_request_get_response(m_requestID); }
    std::string getParam() const { return http_request_get_param(m_requestID); }

    /// Older operations that have no effect.
    void setInt(std::string_view, int) {}
    void getInt(std::string_view, int = 0) const {}

protected:
    void dtor() override;

private:
    friend void event_http_response_httpEvent();

    int m_requestID;
    Callback<void(Http&)> m_eventCallback;
};

/// The entry that the host calls when a request has finished.
void event_http_response_httpEvent();

} // namespace gamehall
