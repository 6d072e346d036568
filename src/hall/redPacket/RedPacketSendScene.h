#pragma once

#include "hall/feature/FeatureScene.h"
#include "hall/redPacket/RedPacketSendSceneCtr.h"

namespace gamehall {

struct FocusParam;

/// The kinds of red packet that the user can hand out to the players online, up to four side by side, with
/// the user's head and coins above them.
class RedPacketSendScene : public FeatureScene {
public:
    static constexpr size_t kMaxKinds = 4;

    RedPacketSendScene();

    void run() override;
    /// After a list that could not be had, Enter asks for it again.
    KeyAnswer onKeyDown(int key, int action) override;

    void showKinds(std::vector<RedPacketKind> kinds);
    /// Absent while the toolbar rolls its count.
    void showCoins(std::optional<int64_t> coins);
    void showHint(std::string text);
    /// The list was refused, unreadable, or given up after its time-out.
    void showListFailed();

private:
    void takeFocus();
    void onKindEvent(const FocusParam& param);

    RedPacketSendSceneCtr* m_ctr = nullptr;
    std::vector<RedPacketKind> m_kinds;
    bool m_listFailed = false;
    bool m_tookFocus = false;
};

} // namespace gamehall
