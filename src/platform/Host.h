#pragma once

#include <string_view>

namespace gamehall::platform {

/// The host application, which does what only the device can do. A command finds its arguments in the
/// platform's records and leaves an immediate answer there. For a later answer the host fills the records and
/// uses Platform::callEntry(), from a report of the Workers and never from inside call().
class Host {
public:
    virtual ~Host() = default;

    /// `command` is a name such as "scrjCallNative". Returns whether the host knows it. The platform itself
    /// carries out "HttpPost" and the crash-dump upload for a host that does not.
    virtual bool call(std::string_view command) = 0;

    /// The run has ended and all jobs are cancelled: the host forgets what it had under way.
    virtual void endRun() {}
};

} // namespace gamehall::platform
