#include "platform/net/HttpClient.h"

#include "platform/Loadable.h"
#include "platform/Log.h"
#include "platform/loadable/HttpLibrary.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>

namespace gamehall::platform {
namespace {

constexpr std::chrono::seconds kMostHeldForFirstFrame{1};

struct FirstFrameHold {
    std::mutex mutex;
    std::condition_variable_any released;
    bool held = false;
};

FirstFrameHold& firstFrameHold()
{
    static FirstFrameHold hold;
    return hold;
}

void waitForFirstFrame(const std::stop_token& stop)
{
    FirstFrameHold& hold = firstFrameHold();
    std::unique_lock lock(hold.mutex);
    hold.released.wait_for(lock, stop, kMostHeldForFirstFrame, [&] { return !hold.held; });
}

} // namespace

void holdHttpUntilFirstFrame()
{
    const std::scoped_lock lock(firstFrameHold().mutex);
    firstFrameHold().held = true;
}

void releaseHttpAfterFirstFrame()
{
    FirstFrameHold& hold = firstFrameHold();
    {
        const std::scoped_lock lock(hold.mutex);
        if (!std::exchange(hold.held, false))
            return;
    }
    hold.released.notify_all();
}

HttpResponse performHttp(
    const HttpRequest& request, const std::stop_token& stop, const HttpProgress& progress)
{
    waitForFirstFrame(stop);
    if (stop.stop_requested())
        return {.error = HttpError::Cancelled};
    const HttpLibrary* library = loadable<HttpLibrary>();
    if (!library)
        return {.error = HttpError::Network};
    std::string failure;
    HttpResponse response = library->perform(request, stop, progress, failure);
    if (!failure.empty())
        logInfo("http {}: {}", request.url, failure);
    return response;
}

Workers::JobId startHttp(Workers& workers, HttpRequest request, std::function<void(const HttpResponse&)> done,
    HttpProgress progress)
{
    return workers.start([request = std::move(request), done = std::move(done),
                             progress = std::move(progress)](const Workers::Job& job) {
        HttpProgress forward;
        if (progress)
            forward = [&](int64_t received, int64_t total) {
                job.report([=] { progress(received, total); });
            };
        job.report([done, response = performHttp(request, job.stopToken(), forward)] { done(response); });
    });
}

} // namespace gamehall::platform
