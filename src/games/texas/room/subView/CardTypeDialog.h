#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "games/texas/common/dialog/WithCloseCallBack.h"

namespace gamehall {

struct FocusParam;

/// The chart of the ten poker hands, from the strongest to the weakest. Enter and Back close it.
class CardTypeDialog : public WithCloseCallBack<TVDialogBase> {
public:
    CardTypeDialog();

private:
    void onKeyHandlerEvent(const FocusParam& param);
};

} // namespace gamehall
