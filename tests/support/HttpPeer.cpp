#include "support/HttpPeer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace gamehall {

struct HttpPeer::Impl {
    void answer(const httplib::Request& request, httplib::Response& response)
    {
        Request seen{request.method, request.path, request.target,
            {request.headers.begin(), request.headers.end()}, request.body};
        for (const auto& [name, part] : request.files)
            seen.form[name] = part.content;

        const std::lock_guard lock(mutex);
        requests.push_back(std::move(seen));
        const auto found = replies.find(request.path);
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
        response.status = reply.status;
        if (reply.endless) {
            response.set_chunked_content_provider(
                kContentType, [this, reply](size_t, httplib::DataSink& sink) {
                    endlessSent += std::ssize(reply.body);
                    return !stopping && sink.write(reply.body.data(), reply.body.size());
                });
            return;
        }
        if (!reply.stall) {
            response.set_content(reply.body, kContentType);
            return;
        }
        response.set_content_provider(
            reply.body.size(), kContentType, [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0)
                    released.wait(false);
                const size_t end = offset > 0 ? reply.body.size() : (reply.body.size() + 1) / 2;
                return sink.write(reply.body.data() + offset, end - offset);
            });
    }

    static constexpr const char* kContentType = "application/octet-stream";

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    std::atomic<bool> released = false;
    std::atomic<bool> stopping = false;
    std::atomic<int64_t> endlessSent = 0;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

HttpPeer::HttpPeer()
    : m_impl(std::make_unique<Impl>())
{
    const auto answer = [this](const auto& request, auto& response) { m_impl->answer(request, response); };
    m_impl->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    m_impl->port = m_impl->server.bind_to_any_port("127.0.0.1");
    m_impl->thread = std::jthread([this] { m_impl->server.listen_after_bind(); });
    // stop() would miss a server that has not begun to listen.
    while (m_impl->port > 0 && !m_impl->server.is_running())
        std::this_thread::yield();
}

HttpPeer::~HttpPeer()
{
    release();
    m_impl->stopping = true;
    m_impl->server.stop();
    m_impl->thread.join();
}

std::string HttpPeer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + path;
}

void HttpPeer::reply(const std::string& path, Reply reply)
{
    const std::lock_guard lock(m_impl->mutex);
    m_impl->replies[path] = std::move(reply);
}

void HttpPeer::release()
{
    m_impl->released = true;
    m_impl->released.notify_all();
}

std::vector<HttpPeer::Request> HttpPeer::requests() const
{
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->requests;
}

int64_t HttpPeer::endlessBytesSent() const
{
    return m_impl->endlessSent;
}

} // namespace gamehall
