#pragma once

#include "VeskEngine/core/ResImage.h"
#include "platform/PlatformKind.h"
#include "platform/render/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// The one door to the engine's system values, and the owner of the layout scale.
class System {
public:
    System() = delete;

    /// Any value by its key.
    static int64_t getInt(std::string_view key, int64_t fallback = 0);
    static std::optional<std::string> getString(std::string_view key);
    static void setInt(std::string_view key, int64_t value);
    static void setString(std::string_view key, std::string_view value);

    static int getScreenWidth();
    static int getScreenHeight();
    static void setLayoutWidth(double width);
    static void setLayoutHeight(double height);
    /// The design size, or the screen size while there is none.
    static double getLayoutWidth();
    static double getLayoutHeight();
    /// Pixels to one layout unit. It is fixed at its first use, so the layout size is set before that.
    static double getLayoutScale();
    /// The screen size in layout units.
    static double getScreenScaleWidth() { return getScreenWidth() / getLayoutScale(); }
    static double getScreenScaleHeight() { return getScreenHeight() / getLayoutScale(); }

    static PlatformKind getPlatform();
    static std::string getResolution() { return text("resolution"); }
    static std::string getLanguage() { return text("language"); }
    static std::string getCountry() { return text("country"); }
    /// The device id.
    static std::string getGuid() { return getPlatform() == kPlatformWin32 ? getWindowsGuid() : text("uuid"); }
    static std::string getWindowsGuid() { return text("windows_guid"); }

    static int getFrameRate() { return count("frame_rate"); }
    static void setFrameRate(double fps = 60);
    static void setAnimInterval(double seconds) { setFrameRate(1 / seconds); }
    /// The length of the last frame in milliseconds.
    static int getFrameTime() { return count("frame_time"); }
    static int64_t getTickTime() { return getInt("tick_time"); }
    static int getResNum() { return count("res_num"); }
    static int getAnimNum() { return count("anim_num"); }
    static int getPropNum() { return count("prop_num"); }
    static int getDrawingNum() { return count("drawing_num"); }
    static int64_t getTextureMemory() { return getInt("texture_alloc"); }
    static int getTextureSwitchTimes() { return count("texture_switch"); }

    static void setClearBackgroundEnable(bool on) { setInt("clear_background", on); }
    static void setEventPauseEnable(bool on) { setInt("event_pause", on); }
    static void setEventResumeEnable(bool on) { setInt("event_resume", on); }
    static void setIgnoreScrEventReleaseEnable(bool on) { setInt("ignore_scr_event_release", on); }
    static void setEventTouchRawEnable(bool on) { setInt("event_touch_raw", on); }
    static void setBackpressExitEnable(bool on) { setInt("backpress_exit", on); }
    static void setAndroidLogEnable(bool on) { setInt("android_log", on); }
    static void setSocketLogEnable(bool on) { setInt("socket_log_file", on); }
    static void setAlertErrorEnable(bool on) { setInt("alert_error", on); }
    static void setAndroidLogScrErrorEnable(bool on) { setInt("android_log_scr_error", on); }
    static void setToErrorScrInWin32Enable(bool on) { setInt("to_error_scr_in_win32", on); }
    static void setDrawImmediatelyAfterTouchdownEnable(bool on);
    static void setShowImageRectEnable(bool on) { setInt("show_image_rect", on); }

    /// The text of the error that ended the run before this one.
    static std::optional<std::string> getScrError() { return getString("last_scr_error"); }
    static void setScrError(std::string_view error) { setString("last_scr_error", error); }
    static void setWin32ConsoleColor(uint32_t color) { setInt("win32_console_color", color); }
    static void setWin32TextCode(std::string_view code);
    static void setGrayscaleFunc(int function = 0) { setInt("grayscale_func", function); }
    static std::string getAndroidAudioFullFile() { return text("android_audio_full_file"); }
    static void setAndroidAudioFullFile(std::string_view file) { setString("android_audio_file", file); }
    static void setUseRomToStorage() { setInt("android_dict_use_external_storage", 0); }
    /// Without effect: each socket chooses its header.
    static void setSocketHeaderSize(int) {}
    static void setSocketHeaderExtSize(int) {}

    static void setDefaultFontNameAndSize(
        std::optional<std::string> fontName, std::optional<double> fontSize);
    static void setDefaultTextColor(std::optional<Color> color);
    static void setDefaultTextAlign(std::optional<Align> align);
    static void setImagePathPicker(ResImage::PathPicker picker);
    static void setImageFormatPicker(ResImage::Picker<ImageFormat> picker);
    static void setImageFilterPicker(ResImage::Picker<ImageFilter> picker);
    static void pushFrontImageSearchPath(std::string_view path) { setString("push_front_images_path", path); }
    static void pushFrontAudioSearchPath(std::string_view path) { setString("push_front_audio_path", path); }
    static void pushFrontFontSearchPath(std::string_view path) { setString("push_front_fonts_path", path); }

    /// The storage folders, without a trailing "/".
    static std::string getStorageScriptPath() { return text("storage_scripts"); }
    static std::string getStorageImagePath() { return text("storage_images"); }
    static std::string getStorageAudioPath() { return text("storage_audio"); }
    static std::string getStorageFontPath() { return text("storage_fonts"); }
    static std::string getStorageXmlPath() { return text("storage_xml"); }
    static std::string getStorageUpdatePath() { return text("storage_update"); }
    static std::string getStorageDictPath() { return text("storage_dic"); }
    static std::string getStorageLogPath() { return text("storage_log"); }
    static std::string getStorageUserPath() { return text("storage_user"); }
    static std::string getStorageTempPath() { return text("storage_temp"); }

    static bool removeFile(std::string_view path);
    /// Copies: the source stays.
    static bool moveFile(std::string_view source, std::string_view destination);
    /// -1 when there is no such file.
    static int64_t getFileSize(std::string_view path);

    /// What a host may have left in the records "GetVersion" and "SystemInfo".
    static std::string getVersionName();
    static int getVersionCode();
    static std::string getMobileType();
    static std::string getPhoneImei();

    // The older names of operations above.
    static constexpr auto getTextureAlloc = getTextureMemory;
    static constexpr auto getTextureSwitch = getTextureSwitchTimes;
    static constexpr auto setClearBackground = setClearBackgroundEnable;
    static constexpr auto setAlertError = setAlertErrorEnable;
    static constexpr auto setShowImageRect = setShowImageRectEnable;
    static constexpr auto setAndroidLog = setAndroidLogEnable;
    static constexpr auto setSocketLog = setSocketLogEnable;
    static constexpr auto setBackpressExit = setBackpressExitEnable;
    static constexpr auto setToErrorScrInWin32 = setToErrorScrInWin32Enable;
    static constexpr auto setEventTouchRaw = setEventTouchRawEnable;
    static constexpr auto setEventResume = setEventResumeEnable;
    static constexpr auto setEventPause = setEventPauseEnable;
    static constexpr auto setLastScrError = setScrError;

private:
    static std::string text(std::string_view key) { return getString(key).value_or(""); }
    static int count(std::string_view key) { return static_cast<int>(getInt(key)); }
};

} // namespace gamehall
