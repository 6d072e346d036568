#pragma once

#include "platform/Host.h"
#include "platform/host/Downloads.h"
#include "platform/host/UpdateCommands.h"
#include "platform/storage/RecordStore.h"

namespace gamehall::platform {

class Platform;

/// The host application on Linux, whichever platform the program behaves as. It has no channel behind it, so
/// it offers only the guest login, and no payment, activity centre or voice pad. Each command is a function
/// with a row in the table in LinuxHost.cpp.
class LinuxHost : public Host {
public:
    explicit LinuxHost(Platform& platform);

    bool call(std::string_view command) override;
    void endRun() override;

    Platform& platform() { return m_platform; }
    Downloads& downloads() { return m_downloads; }
    UpdateCommands& updates() { return m_updates; }
    /// The host's own records, which the program reaches only through commands.
    RecordStore& records() { return m_records; }

private:
    Platform& m_platform;
    Downloads m_downloads;
    UpdateCommands m_updates;
    RecordStore m_records;
};

} // namespace gamehall::platform
