#pragma once

#include "config/Scenes.h"
#include "hall/feature/FeatureScene.h"
#include "hall/market/payScene/PaySceneData.h"
#include "wire/Json.h"

#include <optional>
#include <vector>

namespace gamehall {

class GoodsShelf;
class PayManager;
class PurseView;
class Text;
struct AppleTVPayOrder;

/// A pack of coins for sale, as the store lists it.
struct MarketGoods {
    int gid = 0;
    std::string name;
    std::string desc;
    int64_t coins = 0;
    /// In whole units of money.
    int64_t price = 0;
    /// The preferred first.
    std::vector<int> pmodes;
    /// A ready picture of the QR code, when the server has one.
    std::string qrcode;

    PaySceneData product() const;
};

/// Reads the goods of the server's store; nothing when `info` holds no list of goods. An item without a name,
/// or whose id or price is not a whole number above 0, is left out, and so is everything past the first
/// hundred.
std::optional<std::vector<MarketGoods>> readMarketGoods(const Json& info);

/// Asks the server for its goods and orders the one that the user picks. It pays its own orders for as long
/// as it lives, so the poker module leaves their answers alone while the store is on top.
class MarketSceneCtr : public Object {
public:
    MarketSceneCtr();

    void requestGoods() const;
    void order(const MarketGoods& goods) const;

    /// Nothing when the list could not be had: refused, unreadable, or given up after its time-out.
    Callback<void(std::optional<std::vector<MarketGoods>>)> onGoods;

private:
    void onMallInfo(const Json& reply);
    void onPayOrder(const Json& reply);
    void onAppleTVPay(const AppleTVPayOrder& order);

    Ref<PayManager> m_payManager;
};

/// The store: packs of coins in a row. Enter buys the focused one, either by the QR code of the pay screen or
/// by the channel's own payment, as its first pay mode says.
class MarketScene : public FeatureScene {
public:
    /// What the caller passes makes no difference.
    explicit MarketScene(const MarketSceneData& data);

    void run() override;
    /// After a list that could not be had, Enter asks for it again.
    KeyAnswer onKeyDown(int key, int action) override;

protected:
    /// Only once there are goods to focus.
    bool holdsFocus() const override;

private:
    void showGoods(std::optional<std::vector<MarketGoods>> goods);
    void requestGoods();

    Ref<MarketSceneCtr> m_ctr;
    std::vector<MarketGoods> m_goods;
    Ref<GoodsShelf> m_shelf;
    Ref<PurseView> m_purse;
    bool m_listFailed = false;
};

} // namespace gamehall
