#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/core/Timer.h"
#include "hall/redPacket/dialog/GameAccountConfig.h"

#include <cstdint>
#include <vector>

namespace gamehall {

class NumImage;
class RedPacketAccountDialogCtr;

/// An empty text or picture leaves that of the layout.
struct RedPacketAccountData {
    struct Row {
        std::string label;
        std::string value;
    };

    /// Cut to six characters.
    std::string title;
    /// The coins won, or lost when below 0.
    int64_t goldNum = 0;
    std::string goldIcon;
    /// Has no effect: every game gets the same figure.
    int gameId = 0;
    std::string personIcon;
    /// The first four are shown.
    std::vector<Row> gameData;
    /// Cut to four characters. Like `tipText`, it holds over `config`.
    std::string btnText;
    std::string tipText;
    /// Both are called when the dialog has closed. `action` is the button's `butType`, or 0.
    Callback<void()> backKeyCB;
    Callback<void(int action)> enterKeyCB;
    bool ignoreBack = false;
    std::optional<GameAccountConfig> config;
};

/// Sums up a visit to a game's room: the coins won or lost, a few figures and one button. It knows no game,
/// and no key gets past it.
class RedPacketAccountDialog : public TVDialogBase {
public:
    explicit RedPacketAccountDialog(RedPacketAccountData data);

    /// Applies `config` and nothing else.
    void refreshUI(const RedPacketAccountData& data);
    KeyAnswer onKeyDown(int key, int action) override;
    RedPacketAccountDialogCtr* getCtr() const;

private:
    /// True when the hall's toolbar does not offer the sending of red packets, shown and enabled.
    static bool checkFunctionOpen();

    void createGameDataView();
    void createGameDataItem(const RedPacketAccountData::Row& row, Point place);
    void showResult();
    /// The given figure, or the one of the result.
    void setPersonImage();
    void showAmount();
    void startScrollNumView();
    void stopScrollNumView();
    /// The settings of the dialog's result: its tip, its button's text and action.
    void refreshViewFromConfig(const GameAccountConfig& settings);
    void setButtonText(const std::string& text);
    void setTipText(const std::string& text);
    void onBackKeyClick();
    void onEnterKeyClick();

    RedPacketAccountData m_data;
    Ref<RedPacketAccountDialogCtr> m_ctr;
    std::string btnAction_;
    /// The frames of the amount, by character.
    SpriteSheet m_glyphs;
    Ref<NumImage> m_numView;
    Timer m_scroll;
};

} // namespace gamehall
