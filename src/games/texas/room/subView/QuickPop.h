#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "games/texas/room/DiscTurn.h"

namespace gamehall {

struct QuickPopData {
    /// Hears the choices with the selected index: at the opening, after each move, and with `isEnter` when
    /// the player confirms.
    using Listener = Callback<void(const QuickButtonInfo& choices, bool isEnter)>;

    QuickButtonInfo choices;
    /// Where the disc is; the strip stands on its top edge.
    Rect disc;
    Listener func;
};

/// A strip of three raises over the disc. It only shows and reports; its opener bets and closes it.
class QuickPop : public TVDialogBase {
public:
    explicit QuickPop(const QuickPopData& data);

    void setQuickClickListener(QuickPopData::Listener listener) { m_data.func = std::move(listener); }
    /// Called on Back and on Down.
    void setBackListener(Callback<void(QuickButtonInfo::Type)> listener) { m_onBack = std::move(listener); }

    KeyAnswer onKeyDown(int key, int action) override;

private:
    void init();
    /// Selects the choice that lies `offset` from the selected one, if it is enabled.
    bool changeStatus(int offset);
    /// Select the nearest enabled choice to the left or to the right; with none, the selection stays.
    void leftChangeStatus();
    void rightChangeStatus();

    QuickPopData m_data;
    Callback<void(QuickButtonInfo::Type)> m_onBack;
};

} // namespace gamehall
