#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/HttpRequest.h"
#include "VeskEngine/core/Timer.h"
#include "wire/Json.h"

#include <map>
#include <optional>
#include <string>

namespace gamehall {

class Http;

enum class HttpErrorType {
    SUCCESSED = 1,
    TIMEOUT = 2,
    /// The host failed, or the status is not 200.
    NETWORKERROR = 3,
    JSONERROR = 4,
};

struct HttpConfig {
    std::string url;
    /// Only the organisers read it.
    std::string method;
    HttpKind type = kHttpPost;
    /// Milliseconds; the manager's default when absent.
    std::optional<int> timeout;
};

struct HttpOutcome {
    int command = 0;
    HttpErrorType errorCode = HttpErrorType::SUCCESSED;
    /// Null for every outcome but success.
    Json reply;
    int status = 0;
    /// What a POST that was answered had sent.
    Json requestData;
};

/// Runs HTTP requests that are configured by command, one at a time for each command, and announces every
/// outcome with its decoded JSON reply on an event of its own.
class HttpManager : public Object {
public:
    using ConfigMap = std::map<int, HttpConfig>;
    using PostDataOrganizer = Callback<std::string(const std::string& method, const Json& data)>;
    using UrlOrganizer =
        Callback<std::string(const std::string& url, const std::string& method, HttpKind kind)>;

    struct Overrides {
        /// Sent as the header "X-TUNNEL-VERIFY".
        std::optional<std::string> head;
        std::optional<std::string> url;
    };

    HttpManager(ConfigMap configMap, PostDataOrganizer postDataOrganizer, UrlOrganizer urlOrganizer);

    /// A request of the command that is still running is dropped. False when the command has no address.
    bool execute(int command, const Json& data, const Overrides& overrides = {});
    /// Posts `api` as it is and hands the reply's text to `onLoginResponse`, to try a server out.
    void testExecute(const std::string& url, const std::string& head, const std::string& api,
        Callback<void(const std::string& reply)> onLoginResponse);
    const EventId<HttpOutcome>& getHttpManagerEvent() const { return m_event; }

    const ConfigMap& getConfigMap() const { return m_configMap; }
    /// Drops every running request.
    void setConfigMap(ConfigMap configMap);
    void appendConfigs(const ConfigMap& configs);
    void removeConfig(int command) { m_configMap.erase(command); }
    void setDefaultTimeout(int milliseconds) { m_defaultTimeout = milliseconds; }
    void setPostDataOrganizer(PostDataOrganizer organizer) { m_postDataOrganizer = std::move(organizer); }
    void setUrlOrganizer(UrlOrganizer organizer) { m_urlOrganizer = std::move(organizer); }

private:
    struct Running {
        Ref<Http> request;
        Timer timeout;
    };

    void onResponse(int command, Http& request);
    void finish(const HttpOutcome& outcome);

    static constexpr int kDefaultTimeout = 10'000;

    ConfigMap m_configMap;
    std::map<int, Running> m_running;
    PostDataOrganizer m_postDataOrganizer;
    UrlOrganizer m_urlOrganizer;
    UserEvent<HttpOutcome> m_event;
    int m_defaultTimeout = kDefaultTimeout;
};

} // namespace gamehall
