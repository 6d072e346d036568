#include "hall/help/about/AboutScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "config/ModleConfig.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/ScrollTextView.h"
#include "hall/global/GlobalManager.h"
#include "hall/global/ModuleManager.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr Size kTextSize{640, 300};
constexpr double kTextFontSize = 26;
/// Round the item's picture.
constexpr double kFocusPad = 8;

std::string versionOf(int moduleId)
{
    const GameVersion* module =
        g_GlobalManager ? g_GlobalManager->getModuleManager()->getConfigByModuleId(moduleId) : nullptr;
    return module && !module->version.empty() ? module->version : "-";
}

std::string serviceTerms()
{
    std::string terms;
    for (const char* key : {"about_service01", "about_service02", "about_service03", "about_service04"})
        terms += g_Language->get(key) + "\n";
    return terms;
}

} // namespace

AboutScene::AboutScene()
    : FeatureScene("hall/help/about_layout")
{
    handKeysOn();
    find<Text>("versions")
        ->setTextToFit(fmt::format("{} {}    {} {}", g_Language->get("about_hall"),
            versionOf(ModleConfig::Hall), g_Language->get("about_texas"), versionOf(ModleConfig::Texas)));

    DrawingBase* area = find("texts");
    for (std::string text :
        {g_Language->get("about_statement"), g_Language->get("about_privacy"), serviceTerms()}) {
        ScrollTextView* view = UICreaterEx::createScrollTextView("", 0, 0, {.fontSize = kTextFontSize});
        view->setSize(kTextSize);
        view->setText(std::move(text), {.width = kTextSize.width, .height = kTextSize.height});
        view->setVisible(m_texts.empty());
        area->addChild(view);
        m_texts.emplace_back(view);
    }

    DrawingBase* item = find("statement");
    m_focus = find("panel")->add<MoveEffectAnim>("hall/about/focus.png");
    m_focus->setImgSize({item->getSize().width + 2 * kFocusPad, item->getSize().height + 2 * kFocusPad});
    m_focus->setPos(item->getPos() - Point{kFocusPad, kFocusPad});
    g_KeyManager->bind(item, HallKeys::kAboutStatement, this, &AboutScene::onStatementEvent);
}

void AboutScene::run()
{
    FeatureScene::run();
    if (g_KeyManager->getCurEntry() != HallKeys::kAboutStatement)
        g_KeyManager->pushEntry(HallKeys::kAboutStatement);
}

void AboutScene::onStatementEvent(const FocusParam& param)
{
    ScrollTextView& statement = *m_texts.front();
    switch (param.event) {
    case KOnFocus:
        m_focus->setVisible(true);
        m_focus->addAnim({.pos = param.view<DrawingBase>()->getPos() - Point{kFocusPad, kFocusPad}});
        return;
    case KOnLoseFocus:
        m_focus->setVisible(false);
        return;
    case KOnEnter:
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        statement.resetOffset();
        return;
    case KNone:
        // The privacy and service items have no entries of their own, so Left and Right stay here.
        if (param.key == KTop)
            statement.onKeyUp();
        else if (param.key == KBottom)
            statement.onKeyDown();
        return;
    }
}

} // namespace gamehall
