#pragma once

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/PlatformKind.h"
#include "platform/Random.h"
#include "platform/SystemValues.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordStore.h"

#include <functional>
#include <memory>
#include <optional>

namespace gamehall::platform {

class Audio;
class ImeEditor;
class Renderer;
class SocketClient;
class Window;
class Workers;

/// All the services of the native engine, for one process or one test. It outlives the runs of the program:
/// an error or a restart ends a run, not the platform. There is one at a time; current() finds it.
class Platform {
public:
    struct Options {
        PlatformKind kind = kPlatformWin32;
        Path dataFolder;
        /// "assets" beside the executable when empty.
        Path assetFolder;
        int screenWidth = 1280;
        int screenHeight = 720;
        /// Without a window, frames are drawn only when their pixels are asked for.
        bool window = false;
        bool fullscreen = false;
        bool mute = true;
        Clock::Kind clock = Clock::Kind::Virtual;
        std::optional<uint64_t> seed;
        /// Whether standard error shows every line of the log from the start of each run, or only errors and
        /// notices until the program turns the log on.
        bool verboseLog = true;
        /// How long, in real time, settle() waits for a job before it lets the job go on beside the frames.
        std::chrono::milliseconds settlePatience{5000};
        /// Starts the threads that the program runs from its start, once the video system has started (or at
        /// once without a window) and before the platform starts any: see `openScreen`.
        std::function<void()> startThreads;
    };

    /// What the program has asked of the frame loop.
    enum class Request { None, Restart, Exit };

    /// Throws GraphicsError without a window, and std::runtime_error for an unusable data folder.
    explicit Platform(Options options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    const Options& options() const { return m_options; }
    PlatformKind kind() const { return m_options.kind; }
    Clock& clock() { return m_clock; }
    Random& random() { return m_random; }
    Files& files() { return m_files; }
    RecordStore& records() { return m_records; }
    SystemValues& values() { return m_values; }
    Renderer& renderer() { return *m_renderer; }
    /// Null when the options ask for none.
    Window* window() { return m_window.get(); }
    ImeEditor& ime() { return *m_ime; }
    Audio& audio() { return *m_audio; }
    Workers& workers() { return *m_workers; }
    SocketClient& sockets() { return *m_sockets; }

    /// A random id that is kept in the data folder, so another data folder is another device.
    const std::string& deviceId();
    /// Where a crash leaves its dump.
    Path dumpFile() const;
    /// Lets the system value "delete_dump" delete the dump, which it does for no dump that is still unsent.
    void markDumpUploaded() { m_dumpUploaded = true; }

    /// Replaces the host and returns the former one, to which a scripted host may pass commands on.
    std::unique_ptr<Host> setHost(std::unique_ptr<Host> host);
    /// Sends a command, whose arguments lie in the records, to the host.
    void callHost(std::string_view command);
    /// Publishes a function that the host calls by name, until the run ends.
    void setEntry(std::string_view name, std::function<void()> entry);
    /// Returns whether the run has published an entry of that name.
    bool callEntry(std::string_view name);

    /// Both take effect when the running event has returned. An exit outweighs a restart.
    void requestRestart();
    void requestExit();
    Request takeRequest();

    /// A peer that lives in this process and on this thread, such as the practice server. `poll` lets it do
    /// what is due, and returns whether it did anything.
    void setLocalPeer(std::function<bool()> poll);
    /// Starts a frame: delivers the workers' reports and the socket events. What the sockets send to the
    /// local peer is answered within it, for a few rounds. Returns whether anything happened.
    bool poll();
    /// Polls until the work and the loopback traffic that are under way have finished, and the saved records
    /// are on the disk.
    void settle();
    /// Drops all that the ended run leaves: jobs, connections, sounds, entries, unsaved records and switches.
    void endRun();

private:
    void openScreen();
    void defineValues();
    void defineCounters();
    void defineFileOperations();
    /// The pictures' files are looked up anew, since they may have changed.
    void forgetFoundFiles();

    Options m_options;
    Clock m_clock;
    Random m_random;
    Files m_files;
    RecordStore m_records;
    SystemValues m_values;
    std::string m_deviceId;
    bool m_dumpUploaded = false;
    std::map<std::string, std::function<void()>, std::less<>> m_entries;
    std::function<bool()> m_localPeer;
    Request m_request = Request::None;
    /// Until then, HTTP requests wait to open their library.
    bool m_awaitingFirstFrame = false;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<ImeEditor> m_ime;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<SocketClient> m_sockets;
    std::unique_ptr<Workers> m_workers;
    std::unique_ptr<Host> m_host;
};

/// Throws while there is no platform.
Platform& current();

} // namespace gamehall::platform
