#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gamehall {

/// A real HTTP server on a free loopback port. A path without a reply gives 404.
class HttpPeer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        /// The fields and files of a multipart form, by name.
        std::map<std::string, std::string> form;
    };
    struct Reply {
        std::string body;
        int status = 200;
        /// Sends the first half of the body and then nothing until release() or the peer's end.
        bool stall = false;
        /// Sends the body over and over, without end, until the client goes.
        bool endless = false;
    };

    HttpPeer();
    ~HttpPeer();

    /// The address of a path such as "/file.zip".
    std::string url(const std::string& path = "") const;
    void reply(const std::string& path, Reply reply);
    /// Lets the stalled replies go on.
    void release();
    std::vector<Request> requests() const;
    /// Of the bodies of endless replies, so far.
    int64_t endlessBytesSent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace gamehall
