#pragma once

#include "VeskEngine/core/Timer.h"
#include "hall/common/dialog/TVDialog.h"

namespace gamehall {

struct BankruptDialogData {
    TVDialogData dialog;
    /// Seconds until the subsidy can be claimed.
    std::optional<int> time;
    /// False closes the dialog.
    bool visible = true;
};

/// Offers the subsidy. Its button leads to the store until a countdown has run out, and then claims. Enter
/// only calls back: closing is left to the controller.
class BankruptDialog : public TVDialog {
public:
    enum class Action { recharge, getMoney };

    explicit BankruptDialog(const BankruptDialogData& data);

    using TVDialog::refreshUI;
    void refreshUI(const BankruptDialogData& data);
    Action getAction() const { return m_action; }

protected:
    void ctor() override;
    void onEnterkeyClick() override { mData.callBack(mData); }

private:
    void setAction(Action action);
    void startBankruptTimer(int time);
    void createCountdown();

    BankruptDialogData m_firstData;
    Action m_action = Action::recharge;
    Ref<Node> m_countdown;
    Ref<Text> m_timeText;
    Timer m_timer;
};

} // namespace gamehall
