#pragma once

#include "VeskEngine/core/Object.h"
#include "hall/redPacket/dialog/GameAccountConfig.h"
#include "wire/Json.h"

#include <cstdint>

namespace gamehall {

class RedPacketAccountDialog;

/// Fetches the server's settings for the settlement dialog.
class RedPacketAccountDialogCtr : public Object {
public:
    explicit RedPacketAccountDialogCtr(RedPacketAccountDialog& delegate);

    /// Applies the server's settings, or the built-in ones when it gives none. A reply serves for a minute.
    void requestAccountConfig();
    static GameAccountConfig getDefaultConfig();

private:
    void onGetGameAccountConfig(const Json& reply);
    void onTimeout();
    void refreshUI(const GameAccountConfig& config);

    Ref<RedPacketAccountDialog> m_delegate;
    bool m_requesting = false;
    /// The clock time, in seconds, of the last reply that was accepted.
    int64_t m_requestTime = 0;
};

} // namespace gamehall
