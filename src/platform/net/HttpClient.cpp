#include "platform/net/HttpClient.h"

#include "platform/Loadable.h"
#include "platform/Log.h"
#include "platform/loadable/HttpLibrary.h"

namespace gamehall::platform {

HttpResponse performHttp(
    const HttpRequest& request, const std::stop_token& stop, const HttpProgress& progress)
{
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
