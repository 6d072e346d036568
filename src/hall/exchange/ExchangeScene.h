#pragma once

#include "config/Scenes.h"
#include "hall/exchange/ExchangeReplies.h"
#include "hall/feature/FeatureScene.h"

#include <array>
#include <optional>
#include <vector>

namespace gamehall {

class EditText;
class ExchangeRecordsPanel;
class ExchangeSceneCtr;
class GoodsShelf;
struct GoodsCardData;
class PurseView;
struct FocusParam;
struct HallRefresh;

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
    Ref<ExchangeRecordsPanel> m_records;
    bool m_tookFocus = false;
    bool m_reportedUp = false;
    bool m_reportedDown = false;
};

} // namespace gamehall
