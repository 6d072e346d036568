#pragma once

#include "VeskEngine/core/Object.h"
#include "wire/Json.h"

#include <optional>
#include <string>

namespace gamehall {

/// The voice pad of the IPTV channels, a phone that acts as a remote. This starts the host's voice assistant,
/// says when a pad has connected, and turns the pad's keys into remote keys.
class GlobalVoiceCtr : public Object {
public:
    GlobalVoiceCtr();

    bool isVoiceConnected() const { return mVoiceConnect; }
    /// The picture of the QR code from which a phone gets the pad, once the host has made it.
    const std::optional<std::string>& getDownUrl() const { return mDownUrl; }

private:
    void onGameVoiceHandleUIEvent(const Json& data);
    void onGameVoiceHandlePadEvent(const Json& data) const;

    bool mVoiceConnect = false;
    std::optional<std::string> mDownUrl;
};

} // namespace gamehall
