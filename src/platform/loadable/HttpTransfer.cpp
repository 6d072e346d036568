// Carries HTTP and HTTPS requests out through curl, in a library of its own that the client opens at its
// first request: curl and what it links would otherwise be loaded at every start.

#include "platform/loadable/HttpLibrary.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace gamehall::platform {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr size_t kMaxBodyInMemory = size_t{16} << 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMs = 50;
constexpr auto kProgressInterval = 50ms;

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

HttpError toHttpError(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return HttpError::None;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpError::Cancelled;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_READ_ERROR:
        return HttpError::BadRequest;
    case CURLE_WRITE_ERROR:
        return HttpError::Storage;
    default:
        return HttpError::Network;
    }
}

class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpProgress& progress)
        : m_request(request)
        , m_progress(progress)
    {
        set(CURLOPT_URL, request.url.c_str());
        // A server may name the address, so it must never reach a local file or another service.
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
        set(CURLOPT_WRITEDATA, this);
        if (request.url.starts_with("http://127.") || request.url.starts_with("http://localhost"))
            set(CURLOPT_PROXY, "");
        setHeaders();
        setBody();
    }

    HttpResponse perform(const std::stop_token& stop, std::string& failure)
    {
        CURLcode code = m_request.saveTo && !openPartFile() ? CURLE_WRITE_ERROR : run(stop);
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{toHttpError(code), static_cast<int>(status), std::move(m_body)};
        if (m_request.saveTo && !closePartFile(response.succeeded()))
            response.error = toHttpError(code = CURLE_WRITE_ERROR);
        if (m_tooLong)
            failure = fmt::format("the reply is longer than {} bytes", *m_request.mostBytes);
        else if (code != CURLE_OK)
            failure = curl_easy_strerror(code);
        return response;
    }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    void setHeaders()
    {
        curl_slist* lines = curl_slist_append(nullptr, "Expect:");
        for (const std::string& line : m_request.headers) {
            // A line break would let a value add headers of its own.
            if (line.find_first_of("\r\n") == std::string::npos)
                lines = curl_slist_append(lines, line.c_str());
        }
        m_headers.reset(lines);
        set(CURLOPT_HTTPHEADER, lines);
    }

    void setBody()
    {
        if (m_request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
            set(CURLOPT_POSTFIELDS, m_request.body->data());
        }
        if (m_request.form.empty())
            return;
        m_form.reset(curl_mime_init(m_easy.get()));
        for (const auto& field : m_request.form) {
            curl_mimepart* part = curl_mime_addpart(m_form.get());
            curl_mime_name(part, field.name.c_str());
            if (field.isFile)
                curl_mime_filedata(part, field.value.c_str());
            else
                curl_mime_data(part, field.value.data(), field.value.size());
        }
        set(CURLOPT_MIMEPOST, m_form.get());
    }

    /// A multi handle for one transfer, because only that can be woken when the job is cancelled.
    CURLcode run(const std::stop_token& stop)
    {
        const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), m_easy.get());
        std::optional<CURLcode> result;
        while (!result) {
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            if (stop.stop_requested())
                result = CURLE_ABORTED_BY_CALLBACK;
            else if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
                result = message->data.result;
            else if (SteadyClock::now() > m_deadline)
                result = CURLE_OPERATION_TIMEDOUT;
            else
                curl_multi_poll(multi.get(), nullptr, 0, kPollMs, nullptr);
            reportProgress(result == CURLE_OK);
        }
        curl_multi_remove_handle(multi.get(), m_easy.get());
        return *result;
    }

    void reportProgress(bool isLast)
    {
        const auto now = SteadyClock::now();
        if (!m_progress || m_received == m_reported || (!isLast && now < m_nextReport))
            return;
        curl_off_t total = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        m_reported = m_received;
        m_nextReport = now + kProgressInterval;
        m_progress(m_received, std::max<int64_t>(total, 0));
    }

    static size_t onData(char* data, size_t, size_t size, void* transfer)
    {
        return static_cast<Transfer*>(transfer)->keep({data, size}) ? size : 0;
    }

    bool keep(std::string_view bytes)
    {
        m_received += std::ssize(bytes);
        if (!m_request.saveTo)
            return m_body.append(bytes).size() <= kMaxBodyInMemory;
        // The time-out begins again with each part of the reply, so a host that never ends one would fill
        // the disk.
        m_tooLong = m_request.mostBytes && m_received > *m_request.mostBytes;
        if (m_tooLong)
            return false;
        m_deadline = SteadyClock::now() + m_request.timeout;
        return (m_file << bytes).good();
    }

    bool openPartFile()
    {
        // Named after the thread: a cancelled download of the same file may not have ended yet.
        m_partFile = fmt::format("{}.{}.part", m_request.saveTo->string(), gettid());
        std::error_code ignored;
        std::filesystem::create_directories(m_partFile.parent_path(), ignored);
        m_file.open(m_partFile, std::ios::binary);
        return m_file.is_open();
    }

    /// False when the file was to be kept and could not be.
    bool closePartFile(bool keepIt)
    {
        m_file.close();
        if (keepIt && m_file && std::rename(m_partFile.c_str(), m_request.saveTo->c_str()) == 0)
            return true;
        std::remove(m_partFile.c_str());
        return !keepIt;
    }

    const HttpRequest& m_request;
    const HttpProgress& m_progress;
    Handle<curl_slist, curl_slist_free_all> m_headers;
    Handle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
    Handle<curl_mime, curl_mime_free> m_form;
    SteadyClock::time_point m_deadline = SteadyClock::now() + m_request.timeout;
    SteadyClock::time_point m_nextReport;
    int64_t m_received = 0;
    int64_t m_reported = 0;
    bool m_tooLong = false;
    std::string m_body;
    Path m_partFile;
    std::ofstream m_file;
};

HttpResponse perform(const HttpRequest& request, const std::stop_token& stop, const HttpProgress& progress,
    std::string& failure)
{
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Transfer(request, progress).perform(stop, failure);
}

constexpr HttpLibrary kLibrary{.perform = perform};

} // namespace
} // namespace gamehall::platform

extern "C" [[gnu::visibility("default")]] const gamehall::platform::HttpLibrary* gamehall_loadable()
{
    return &gamehall::platform::kLibrary;
}
