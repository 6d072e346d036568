#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Object.h"
#include "hall/exchange/ExchangeReplies.h"

#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// The exchange's talk with the server: its goods, exchanges, redeem codes, records and the user's balances.
class ExchangeSceneCtr : public Object {
public:
    /// A list that is absent could not be had: it was refused, unreadable, or given up after its time-out.
    struct Listener {
        Callback<void(int ptype, std::optional<std::vector<ExchangeGoods>>)> onGoods;
        Callback<void(std::optional<ExchangeRecordPage>)> onRecords;
        Callback<void()> onBalances;
        /// A goods item as it is after an exchange, when the server says, with the currency of the list that
        /// it was exchanged from.
        Callback<void(int ptype, ExchangeGoods)> onGoodsChanged;
    };

    explicit ExchangeSceneCtr(Listener listener);

    void requestGoods(int ptype);
    void requestRecords(int page);
    void requestBalances() const;
    /// `ptype` is the currency of the list that offered the goods; phone credit needs the number to send
    /// it to.
    void exchange(int ptype, const ExchangeGoods& goods, const std::string& phone = {});
    /// The code goes to the server as it was typed.
    void redeem(const std::string& code) const;

private:
    void onList(const Json& reply);
    void onConvert(const Json& reply);
    void onUseCode(const Json& reply);
    void onRecord(const Json& reply);
    void onUserInfo(const Json& reply);

    Listener m_listener;
    /// The currency of the last list asked for, for a reply that does not say.
    int m_askedPtype = 0;
    /// What the user exchanges, and from which list: a reply that nobody asked for changes no goods.
    struct Exchanging {
        int ptype = 0;
        ExchangeGoods goods;
    };
    std::optional<Exchanging> m_exchanging;
};

} // namespace gamehall
