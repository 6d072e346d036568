#pragma once

#include "VeskEngine/core/Runtime.h"
#include "hall/common/http/HttpManager.h"

namespace gamehall {

/// The program's HTTP client for JSON replies. Any number of requests may run at once.
class HttpModule : public Object {
public:
    /// `data` is the decoded reply of a success, else null.
    using OnResponse = Callback<void(bool success, const Json& data, HttpErrorType errorCode)>;

    struct Request {
        std::string url;
        std::string method;
        HttpKind type = kHttpGet;
        int timeout = 5'000;
        /// A POST sends "api=" and the JSON text of this, as it is. A GET does not send it.
        Json data;
        OnResponse callback;
    };

    /// A second module beside g_HttpModule, made on first use.
    static HttpModule& getInstance();
    static void releaseInstance();

    HttpModule();

    /// The callback is called once. False, and no call, for an empty address.
    bool execute(Request request);

private:
    void onHttpResponse(const HttpOutcome& outcome);

    Ref<HttpManager> m_manager;
    std::map<int, OnResponse> m_callbacks;
    int m_lastCommand = 0;
};

inline constinit Global<HttpModule> g_HttpModule;

} // namespace gamehall
