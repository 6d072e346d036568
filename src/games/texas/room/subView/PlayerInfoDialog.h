#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "games/texas/room/data/User.h"

namespace gamehall {

/// Shows one player of the table: portrait, coins, rates, record and best hand. Back closes it.
class PlayerInfoDialog : public TVDialogBase {
public:
    PlayerInfoDialog();

    void show(const UserPtr& user);
    using TVDialogBase::show;
    void refreshUI(const UserPtr& user);

    /// Called when the dialog is destroyed, before the focus goes back.
    void setCloseBack(Callback<void()> callBack) { m_closeBack = std::move(callBack); }

protected:
    void dtor() override;

private:
    void showBestHand(const std::vector<CardByte>& cards);

    Callback<void()> m_closeBack;
};

} // namespace gamehall
