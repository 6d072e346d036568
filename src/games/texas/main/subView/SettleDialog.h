#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"

namespace gamehall {

struct GameOverSettle;

/// The poker module's own summary of a stay at a table. The lobby shows RedPacketAccountDialog instead.
class SettleDialog : public TVDialogBase {
public:
    SettleDialog();

    void show(const GameOverSettle& record);
    using TVDialogBase::show;
};

} // namespace gamehall
