#pragma once

#include "config/Scenes.h"
#include "hall/feature/FeatureScene.h"
#include "wire/Json.h"

#include <array>
#include <optional>
#include <vector>

namespace gamehall {

class EditText;
class GoodsShelf;
struct GoodsCardData;
class PurseView;
class Text;
struct FocusParam;
struct HallRefresh;

/// Something that phone-credit tickets or diamonds buy.
struct ExchangeGoods {
    int id = 0;
    std::string name;
    int64_t cost = 0;
    /// What pays for it, a prop type.
    int ptype = 0;
    /// Phone credit, which goes to a phone number.
    bool needsPhone = false;
};

/// One line of the user's past exchanges, as the server words it.
struct ExchangeRecord {
    std::string time;
    std::string name;
    int64_t cost = 0;
    int ptype = 0;
    /// How far the exchange has got, when the server gives it as a number: 0 under way, 1 done, 2 failed.
    std::optional<int> state;
    /// Otherwise, as the server words it.
    std::string status;
};

struct ExchangeRecordPage {
    std::vector<ExchangeRecord> records;
    int page = 1;
    int pages = 1;
};

/// Both give nothing when `info` holds no list, leave out an entry that is not sound (an id or an amount that
/// is not a whole number in range among them), and keep at most a hundred goods and one page of records.
std::optional<std::vector<ExchangeGoods>> readExchangeGoods(const Json& info);
std::optional<ExchangeRecordPage> readExchangeRecords(const Json& info);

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

/// The exchange: four panels under a row of tabs. Tickets and diamonds buy goods, a redeem code turns into
/// goods, and the last panel lists what the user has exchanged. Up and Down move between the tabs and the
/// panel; Back leaves.
class ExchangeScene : public FeatureScene {
public:
    enum class Panel { PhoneTicket, Diamond, Code, Record };

    explicit ExchangeScene(const ExchangeSceneData& data);

    void run() override;
    KeyAnswer onKeyDown(int key, int action) override;

    /// The panel named by the scene's data; an unknown name is the phone-ticket panel.
    static Panel panelNamed(std::string_view name);

private:
    struct PanelState {
        bool asked = false;
        /// The last list asked for could not be had.
        bool failed = false;
        std::vector<ExchangeGoods> goods;
    };

    void buildTabs();
    void onTabKey(const FocusParam& param);
    void onCodeKey(const FocusParam& param);
    void onRecordsKey(const FocusParam& param);
    void showPanel(Panel panel);
    void enterPanel();
    /// Asks again for the shown panel's list when it could not be had. Whether it did.
    bool askAgain();
    void showGoods(int ptype, std::optional<std::vector<ExchangeGoods>> goods);
    void changeGoods(int ptype, ExchangeGoods goods);
    std::optional<GoodsCardData> cardOf(Panel panel, int id) const;
    void buildShelf();
    void pickGoods(Panel panel, int index);
    void redeem();
    void showRecords(std::optional<ExchangeRecordPage> page);
    void showBalances();
    void onRefresh(const HallRefresh& refresh);
    void showMessage(std::string_view key);
    void backToTabs();

    Ref<ExchangeSceneCtr> m_ctr;
    Panel m_panel;
    std::array<PanelState, 2> m_shelves;
    std::vector<int> m_tabEntries;
    std::vector<Ref<DrawingBase>> m_tabs;
    Ref<GoodsShelf> m_shelf;
    Ref<PurseView> m_purse;
    Ref<EditText> m_codeField;
    std::string m_code;
    ExchangeRecordPage m_records;
    bool m_recordsAsked = false;
    bool m_recordsFailed = false;
    bool m_tookFocus = false;
    bool m_reportedUp = false;
    bool m_reportedDown = false;
};

} // namespace gamehall
