#include "games/texas/room/subView/QuickPop.h"

#include "Rivulon/tools/GameMonitor.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/room/config/RoomConfig.h"

namespace gamehall {
namespace {

/// From left to right. The layout's names do not match the choices that they carry.
constexpr std::array<std::string_view, 3> kChoiceNodes{"allin", "onePool", "halfPool"};
constexpr int kChoiceCount = kChoiceNodes.size();
constexpr Color kEnabledColor{255, 255, 156};
constexpr Color kDisabledColor{35, 35, 35};

} // namespace

QuickPop::QuickPop(const QuickPopData& data)
    : m_data(data)
{
    DrawingBase* strip = SceneLoader::load("games/texas/layout/Texas_SubView_QuickPop_layout");
    setContentView(strip);
    setShowAnimTime(0);
    const Size size = strip->getSize();
    strip->setAlign(kAlignTopLeft);
    strip->setPos(data.disc.x + (data.disc.width - size.width) / 2, data.disc.y - size.height);
    init();
    if (g_GameMonitor)
        g_GameMonitor->addTblToUnderMemLeakMonitor("QuickPop", this);
}

void QuickPop::init()
{
    const auto situation = static_cast<size_t>(m_data.choices.type) - 1;
    for (size_t i = 0; i < kChoiceNodes.size(); ++i) {
        auto* label = find<Text>(std::string(kChoiceNodes[i]) + "Txt");
        // The last label, all-in, is the layout's in every situation.
        if (situation < std::size(RoomConfig::QuickButtonConf) && i + 1 < kChoiceNodes.size())
            label->setTextToFit(std::string(RoomConfig::QuickButtonConf[situation][i]));
        label->setColor(m_data.choices.state[i] ? kEnabledColor : kDisabledColor);
    }
    changeStatus(0);
}

bool QuickPop::changeStatus(int offset)
{
    const int index = m_data.choices.index + offset;
    if (index < 1 || index > kChoiceCount || !m_data.choices.state[index - 1])
        return false;
    m_data.choices.index = index;
    find("quickBtnSelected")->setPos(find(std::string(kChoiceNodes[index - 1]) + "Btn")->getPos());
    m_data.func(m_data.choices, false);
    return true;
}

void QuickPop::leftChangeStatus()
{
    for (int offset = -1; m_data.choices.index + offset >= 1 && !changeStatus(offset); --offset) {}
}

void QuickPop::rightChangeStatus()
{
    for (int offset = 1; m_data.choices.index + offset <= kChoiceCount && !changeStatus(offset); ++offset) {}
}

KeyAnswer QuickPop::onKeyDown(int key, int)
{
    if (key == kBackKey || key == kDownKey)
        m_onBack(m_data.choices.type);
    else if (key == kLeftKey)
        leftChangeStatus();
    else if (key == kRightKey)
        rightChangeStatus();
    else if (key == kEnterKey)
        m_data.func(m_data.choices, true);
    return KeyAnswer::Consumed;
}

} // namespace gamehall
