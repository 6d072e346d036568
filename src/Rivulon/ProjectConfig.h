// The project configuration: environment, channel, version and debug level of this run.
#pragma once

#include "VeskEngine/core/Runtime.h"
#include "wire/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

inline constexpr int CONFIG_SCREEN_WIDTH = 1280;
inline constexpr int CONFIG_SCREEN_HEIGHT = 720;

inline constexpr std::string_view kVerOnline = "online";
inline constexpr std::string_view kVerPrePublish = "prepublish";
inline constexpr std::string_view kVerTest = "test";

/// The debug level at which the log is also kept in a file. Level 0 is silent and level 1 only logs.
inline constexpr int kDebugLevelLogFile = 2;

/// Where the app-information screen keeps a tester's choices, as the JSON text of one object.
inline constexpr std::string_view kGameSettingRecord = "gameSetting";
inline constexpr std::string_view kGameSettingKey = "TovagonData";

struct ProjectConfig {
    /// The server environment: kVerOnline, kVerPrePublish or kVerTest.
    std::string verType{kVerOnline};
    /// Shows the on-screen keypad.
    bool simulate = false;
    /// The distribution channel.
    int appid = 2100002;
    int DEBUG = 0;
    std::string versionCode = "1069";
    std::string versionName = "1.6.9";
    /// A test account, whose digest the login sends as the device id.
    std::optional<std::string> guidTest;
    /// The environment and the debug level as they were before the saved settings were laid over them.
    std::optional<std::string> srcVerType__;
    std::optional<int> DEBUG__;

    /// Takes the members of `values` that name a field holding a value. An unknown environment is ignored.
    void sync(const Json& values);
    Json toJson() const;
};

/// The values that the build and the settings file give. They never change during a run.
inline constinit Global<ProjectConfig> g_BuildConfig;
/// The values in force. Read them at the time of use: start-up and module updates change them.
inline constinit Global<ProjectConfig> g_ProjectConfig;

/// Makes both singletons from the build's values. The framework needs them when it loads.
void loadProjectConfig(const ProjectConfig& build = {});
/// Sets g_ProjectConfig back to the build's values.
void reloadProjectConfig();
/// Lays the saved settings, if there are any, over g_ProjectConfig.
void loadGameSetting();

} // namespace gamehall
