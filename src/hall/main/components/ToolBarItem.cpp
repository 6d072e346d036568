#include "hall/main/components/ToolBarItem.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/ModleConfig.h"
#include "hall/common/ui/Message.h"
#include "hall/main/ToolBarLook.h"

namespace gamehall {
namespace {

constexpr double kTitleSize = 18;
constexpr double kTitleWidth = 88;

} // namespace

ToolBarItem::ToolBarItem(HallEntry entry)
    : m_data(std::move(entry))
{
    DrawingBase* layout =
        SceneLoader::load(m_data.id == ModleConfig::GameList ? "hall/main/components/toolbar_game_item_layout"
                                                             : "hall/main/components/toolbar_item_layout");
    addChild(layout);
    setSize(layout->getSize());
    if (m_data.id != 0) {
        find<Image>("icon")->setFile(ToolBarLook::picture("hall/toolbar", m_data.id, false));
        find<Image>("icon_")->setFile(ToolBarLook::picture("hall/toolbar", m_data.id, true));
    }
    if (auto* text = typeOf<Text>(getChildByName2("text")); text && !m_data.title.empty())
        setFittedText(*text, m_data.title, kTitleSize, kTitleWidth);
}

void ToolBarItem::showLight(bool flag)
{
    find("light")->setVisible(flag);
}

void ToolBarItem::showLine()
{
    if (DrawingBase* line = getChildByName2("line2"))
        line->setVisible(true);
}

const HallEntry* ToolBarItem::getSelectedItemData() const
{
    return spinner ? spinner->getSelectedItemData() : nullptr;
}

} // namespace gamehall
