#pragma once

#include "VeskEngine/core/Object.h"
#include "VeskEngine/core/Timer.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace gamehall {

class BankruptDialog;
struct BankruptConfig;
struct BankruptCountReply;
struct BankruptDialogData;
struct BankruptMoneyReply;

/// The subsidy for a user whose coins have fallen below the server's line. On `kBankruptCheck` it asks how
/// long the user must wait, shows the dialog and claims the coins.
class BankruptDialogCtr : public Object {
public:
    BankruptDialogCtr();

    /// False, with a request for it, while the configuration is not known.
    bool isBankrupt() const;
    /// True while the configuration is not known.
    bool hasHelpCount() const;
    /// Null until it has arrived.
    const BankruptConfig* getBankruptConfig() const { return mBankConfig.get(); }
    void requestBankruptConfig() const;
    /// Refreshes the dialog, if it is open.
    void refreshUI(const BankruptDialogData& data) const;

private:
    void onBankruptConfig(const BankruptConfig& config);
    void onCheckBankrupt() const;
    void onBankruptCount(const BankruptCountReply& reply);
    void onButtonClick();
    void claim();
    void onBankruptMoney(const BankruptMoneyReply& reply);
    void onDialogClosed();

    std::shared_ptr<const BankruptConfig> mBankConfig;
    /// The number of the next claim, from 1.
    int64_t m_count = 0;
    Ref<BankruptDialog> mDelegate;
    // In whole seconds of the clock.
    int64_t m_claimableAt = 0;
    std::optional<int64_t> m_claimedAt;
    Timer m_recheck;
};

} // namespace gamehall
