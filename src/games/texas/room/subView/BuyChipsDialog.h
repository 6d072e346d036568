#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"

#include <cstdint>
#include <optional>

namespace gamehall {

class Image;
class Text;
struct FocusParam;

struct BuyChipsDialogData {
    /// Also the step of Left and Right.
    int64_t minBuyChips = 0;
    int64_t maxBuyChips = 0;
    /// The minimum when absent.
    std::optional<int64_t> defaultBuyChips;
};

/// Lets the player choose how many chips to bring to the table, within the room's limits and their coins.
/// With too few coins it offers nothing but Back.
class BuyChipsDialogDialog : public TVDialogBase {
public:
    BuyChipsDialogDialog();

    void show(const BuyChipsDialogData& data);
    using TVDialogBase::show;
    KeyAnswer onKeyDown(int key, int action) override;

    /// Gets the confirmed amount, before the dialog closes.
    void setButtonCallBack(Callback<void(int64_t)> callBack) { m_buttonCallBack = std::move(callBack); }

private:
    void bindKey(bool withMaximum);
    void unBindKey();
    void onKeyHandlerEvent(const FocusParam& param);
    void onAmountKey(const FocusParam& param);
    void setWillBuyMoney(int64_t num);
    /// `callBack` runs when the arrow has faded in.
    void showButtonClick(Image& arrow, Callback<void()> callBack = {});
    void callButtonCallBack(int64_t num);

    BuyChipsDialogData m_data;
    int64_t m_willBuyChip = 0;
    Callback<void(int64_t)> m_buttonCallBack;
    bool m_isBindKey = false;
    /// An arrow is fading in; until it has, neither flashes again.
    bool m_isRunButtonAction = false;
    Ref<Image> m_longBuyButton;
    Ref<Text> m_amountText;
};

} // namespace gamehall
