// What the HTTP library, which carries requests out through curl, offers the client in platform/net.
#pragma once

#include "platform/net/HttpClient.h"

#include <string>

namespace gamehall::platform {

struct HttpLibrary {
    static constexpr const char* kFile = "libgamehall-http.so";

    /// As performHttp(); when the transfer fails, `failure` tells why, for the log.
    HttpResponse (*perform)(const HttpRequest& request, const std::stop_token& stop,
        const HttpProgress& progress, std::string& failure);
};

} // namespace gamehall::platform
