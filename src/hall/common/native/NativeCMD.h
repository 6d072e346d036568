// The names of the commands that go to the host through scrj, and of the events that come back.
#pragma once

#include "VeskEngine/core/EventId.h"
#include "wire/Json.h"

#include <string_view>

namespace gamehall::NativeCMD {

inline constexpr std::string_view kCloseStartScreen = "CloseStartScreen";
inline constexpr std::string_view kExitApp = "ExitApp";
inline constexpr std::string_view kRebootApp = "rebootApp";
inline constexpr std::string_view kReportError = "reportError";
inline constexpr std::string_view kReportEvent = "reportEvent";
inline constexpr std::string_view kOnLoginSuccess = "onLoginSuccess";
inline constexpr std::string_view kAcitivityStart = "activityStart";
inline constexpr std::string_view kActivityRefreshMoney = "refreshMoney";
inline constexpr std::string_view NoticeUnBindMenuBackKey = "NoticeUnBindMenuBackKey";

// Answered within the call.
inline constexpr std::string_view kGetDeviceInfo = "getDeviceInfo";
inline constexpr std::string_view kGetSystemTime = "getSystemTime";
inline constexpr std::string_view kGetSDCardStateForScr = "getSDCardStateForScr";
inline constexpr std::string_view kGetInternalSdcardPathForScr = "getInternalSdcardPathForScr";
inline constexpr std::string_view kGetNetWorkTypeForScr = "getNetWorkTypeForScr";
inline constexpr std::string_view kGetInternalUpdatePath = "getInternalUpdatePath";

// Downloads and updates.
inline constexpr std::string_view kHttpGetFile = "httpGetFile";
inline constexpr std::string_view kHttpFileCancel = "httpFileCancel";
inline constexpr std::string_view kPatchUpdateDir = "patchUpdateDir";
inline constexpr std::string_view kVerifyMD5 = "verifyMD5";
inline constexpr std::string_view kMergeNewApk = "mergeNewApk";
inline constexpr std::string_view kPatchApkInstall = "patchApkInstall";
inline constexpr std::string_view kUnZipFileForUpdate = "unZipFileForUpdate";

inline constexpr EventId<Json> kOnActivityEvent{"onActivityEvent"};
inline constexpr EventId<Json> onActivityClosed{"onActivityClosed"};
inline constexpr EventId<Json> kOnPayResult{"onPayResult_"};
inline constexpr EventId<Json> kOnSDKLoginResult{"onSDKLoginResult_"};
inline constexpr EventId<Json> kOnResume{"onResume"};
inline constexpr EventId<Json> kOnPause{"onPause"};

/// Towards the host.
namespace L2J {
inline constexpr std::string_view CreateQRImage = "CreateQRImage";
inline constexpr std::string_view CopyFolder = "CopyFolder";
inline constexpr std::string_view DeleteFolder = "DeleteFolder";
inline constexpr std::string_view getStorageInfo = "getStorageInfo";
inline constexpr std::string_view StopTaskThread = "StopTaskThread";
inline constexpr std::string_view SaveDict = "SaveDict";
inline constexpr std::string_view LoadDict = "LoadDict";
} // namespace L2J

/// From the host. The last two answer the commands of the same name.
namespace J2L {
inline constexpr EventId<Json> OnCreateQRImageResponse{"OnCreateQRImageResponse"};
inline constexpr EventId<Json> CopyFolder{L2J::CopyFolder};
inline constexpr EventId<Json> UnZipFileForUpdate{kUnZipFileForUpdate};
} // namespace J2L

} // namespace gamehall::NativeCMD
