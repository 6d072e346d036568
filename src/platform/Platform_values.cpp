#include "platform/Platform.h"

#include "platform/Log.h"
#include "platform/render/Renderer.h"

#include <cstdlib>

namespace gamehall::platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDeviceIdLength = 32;
constexpr int64_t kDone = 0;
constexpr int64_t kFailed = -1;

constexpr std::pair<std::string_view, Storage> kStorageKeys[] = {
    {"storage_scripts", Storage::Scripts},
    {"storage_images", Storage::Images},
    {"storage_audio", Storage::Audio},
    {"storage_fonts", Storage::Fonts},
    {"storage_xml", Storage::Xml},
    {"storage_update", Storage::Update},
    {"storage_dic", Storage::Dict},
    {"storage_log", Storage::Log},
    {"storage_user", Storage::User},
    {"storage_temp", Storage::Temp},
};

constexpr std::pair<std::string_view, Storage> kSearchKeys[] = {
    {"push_front_images_path", Storage::Images},
    {"push_front_audio_path", Storage::Audio},
    {"push_front_fonts_path", Storage::Fonts},
};

struct Locale {
    std::string language = "en";
    std::string country = "US";
};

/// From a name such as "zh_CN.UTF-8".
Locale userLocale()
{
    const char* variable = std::getenv("LANG");
    const std::string name = variable ? variable : "";
    const size_t separator = name.find('_');
    if (separator == std::string::npos)
        return {};
    return {name.substr(0, separator), name.substr(separator + 1, 2)};
}

} // namespace

const std::string& Platform::deviceId()
{
    if (!m_deviceId.empty())
        return m_deviceId;
    const Path file = m_files.dataFolder() / "device-id";
    m_deviceId = readFile(file).value_or("").substr(0, kDeviceIdLength);
    if (m_deviceId.size() == kDeviceIdLength
        && m_deviceId.find_first_not_of("0123456789abcdef") == std::string::npos)
        return m_deviceId;

    // Not from the seeded generator: two players who give the same seed are still two players.
    std::random_device entropy;
    m_deviceId = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // The launch asks for it, and the id need not wait for the disk to hold it.
    m_records.writeFileBehind(
        file, m_deviceId + "\n", fmt::format("the device id could not be saved in {}", file.string()));
    return m_deviceId;
}

Path Platform::dumpFile() const
{
    return m_files.dataFolder() / "crash.dump";
}

void Platform::defineValues()
{
    m_values.provide("platform", [this] { return std::string(platformName(kind())); });
    m_values.provide("screen_width", [this] { return int64_t{m_options.screenWidth}; });
    m_values.provide("screen_height", [this] { return int64_t{m_options.screenHeight}; });
    m_values.provide(
        "resolution", [this] { return fmt::format("{}x{}", m_options.screenWidth, m_options.screenHeight); });
    m_values.provide("language", [] { return userLocale().language; });
    m_values.provide("country", [] { return userLocale().country; });
    m_values.provide("tick_time", [this] { return m_clock.nowMs(); });
    for (const auto key : {"uuid", "windows_guid"})
        m_values.provide(key, [this] { return deviceId(); });

    for (const auto& row : kStorageKeys)
        m_values.provide(row.first, [this, row] { return m_files.folder(row.second).string(); });
    for (const auto& row : kSearchKeys) {
        m_values.whenWritten(row.first, [this, row] {
            m_files.pushFrontSearchFolder(row.second, m_values.getString(row.first).value_or(""));
        });
    }

    for (const auto key : {"log", "android_log"})
        m_values.whenWritten(key, [this, key] { setLogEnabled(m_values.getInt(key) != 0); });
    m_values.whenWritten("win32_console_color",
        [this] { setLogColor(static_cast<uint32_t>(m_values.getInt("win32_console_color"))); });

    m_values.provide("dump", [this]() -> std::optional<Record::Value> {
        if (!isFile(dumpFile()))
            return std::nullopt;
        return dumpFile().string();
    });
    m_values.whenWritten("delete_dump", [this] {
        std::error_code ignored;
        if (std::exchange(m_dumpUploaded, false))
            fs::remove(dumpFile(), ignored);
    });
}

void Platform::defineCounters()
{
    const auto count = [this](std::string_view key, auto RenderStats::*counter) {
        m_values.provide(key, [this, counter] { return int64_t{m_renderer->stats().*counter}; });
    };
    count("res_num", &RenderStats::resources);
    count("anim_num", &RenderStats::anims);
    count("prop_num", &RenderStats::props);
    count("drawing_num", &RenderStats::drawings);
    count("texture_alloc", &RenderStats::textureBytes);
    count("texture_switch", &RenderStats::textureSwitches);
}

/// Reading one of these values carries the operation out, on the paths in the record "file_op".
void Platform::defineFileOperations()
{
    const auto argument = [this](auto key) { return Path(m_records["file_op"].getString(key).value_or("")); };
    // The caller may go on to show what it has changed.
    m_values.provide("file_delete", [this, argument] {
        forgetFoundFiles();
        std::error_code error;
        return isFile(argument("src_file")) && fs::remove(argument("src_file"), error) ? kDone : kFailed;
    });
    m_values.provide("file_copy", [this, argument] {
        forgetFoundFiles();
        std::error_code error;
        fs::copy_file(
            argument("src_file"), argument("dest_file"), fs::copy_options::overwrite_existing, error);
        return error ? kFailed : kDone;
    });
    m_values.provide("file_size", [argument] {
        std::error_code error;
        const auto size = fs::file_size(argument("src_file"), error);
        return error ? kFailed : static_cast<int64_t>(size);
    });
}

} // namespace gamehall::platform
