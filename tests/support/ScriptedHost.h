#pragma once

#include "platform/Host.h"
#include "platform/host/HostChannel.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gamehall {

/// Plays a channel's host in a test: it notes every command of the bridge, answers those that the test has
/// scripted, and passes the others on to the host that it replaced, if there was one.
class ScriptedHost : public platform::Host {
public:
    /// Returns the answer for a synchronous caller: a text as it is, or JSON, or null.
    using Script = std::function<Json(const Json& params)>;

    /// Puts a scripted host in front of the current platform's. The platform owns it.
    static ScriptedHost& install();

    bool call(std::string_view command) override;
    void endRun() override;

    void on(std::string method, Script script) { m_scripts[std::move(method)] = std::move(script); }
    /// Scripts a fixed answer; without one, the command is only noted.
    void answer(std::string method, Json answer = {});
    /// Scripts an event that follows the command at the start of the next frame.
    void answerLater(std::string method, std::string event, Json data);

    /// Raises a host event in the program now.
    void send(std::string_view event, const Json& data = Json::object());

    const std::vector<platform::HostRequest>& requests() const { return m_requests; }
    /// The parameters of every call of the command, oldest first.
    std::vector<Json> callsOf(std::string_view method) const;
    void clearRequests() { m_requests.clear(); }

private:
    std::unique_ptr<platform::Host> m_replaced;
    std::map<std::string, Script> m_scripts;
    std::vector<platform::HostRequest> m_requests;
};

} // namespace gamehall
