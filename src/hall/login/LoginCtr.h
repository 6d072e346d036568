#pragma once

#include "VeskEngine/core/Object.h"
#include "wire/Json.h"

#include <optional>
#include <string_view>

namespace gamehall {

enum class SocketStatus;
struct HallLoginResult;

namespace LoginType {
inline constexpr int none = -1;
inline constexpr int guestLogin = 1;
inline constexpr int mendraLogin = 2;
} // namespace LoginType

/// Logs the user in, as a guest or through the channel's own login in the host, and tells the hall how that
/// is going. It starts as soon as it is made, unless a user is logged in.
class LoginCtr : public Object {
public:
    enum class Status {
        KLoginInit,
        KLogining,
        KLoginPHPSuccess,
        KLoginPHPFailure,
        KLoginSuccess,
        KLoginSDKSuccess,
        KLoginSDKFailure,
        KLoginFailure,
        KLoginNetWorkError,
    };

    LoginCtr();

    /// Tries again on the connection that there is.
    void reLogin();
    /// False while a login waits for its reply.
    bool checkState() const { return mLoginStatus != Status::KLogining; }

    /// What the hall shows once the connection has been given up: the status in the place of the name, and
    /// the network dialog.
    static void showNetworkFailure();
    /// The dialog whose only way out ends the application, with the text of `textKey`. One that shows already
    /// stays as it is: it says what happened first, and what follows is its consequence.
    static void showCheckNetWorkDialog(std::string_view textKey = "login_net_erro_tips");
    /// Has the host run the channel's own login. An empty name is a programming error.
    static void doSdkLogin(std::string_view commandName);

private:
    static void initLogin();
    void doLogin();
    void guestLogin();
    void LoginBySDKInfo();
    void LoginPHP(const Json& loginData);
    void setLoginStatus(Status status);

    void onSDKLoginResult(const Json& result);
    void onSocketStateChanged(std::optional<SocketStatus> previous, SocketStatus status);
    void onCoreLogin(const Json& reply);
    void onHallLogin(const HallLoginResult& result);

    Status mLoginStatus = Status::KLoginInit;
    /// What the host's login has yielded.
    std::optional<Json> saveSDKLoginInfo_;
};

} // namespace gamehall
