#include "hall/common/error/TVErrorView.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/TVHandler/KeyAnswer.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/TextView.h"
#include "hall/common/report/Report.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

constexpr Point kVersionPos{890, 24};

} // namespace

TVErrorView::TVErrorView()
{
    events().registerListener(kRivulonKeyHandler, this, &TVErrorView::onKeyDown);
    setFillParent(true, true);
    addChild(SceneLoader::load("hall/common/error/error_layout"));
    find<Button>("btn")->setOnClick(handler(this, &TVErrorView::onEnterClick));

    const std::string error = System::getScrError().value_or("unknow");
    g_Report->error(error);
    if (g_ProjectConfig->verType == kVerTest)
        showDetails(error);
}

void TVErrorView::showDetails(const std::string& error)
{
    find<TextView>("TextView1")->setText(error);
    add<Text>("游戏版本：" + g_ProjectConfig->versionCode,
        TextOptions{.align = kAlignLeft, .fontSize = 32, .color = Color{255, 255, 255}})
        ->setPos(kVersionPos);
    find("Text2")->setVisible(false);
    find("Text3")->setVisible(false);
}

void TVErrorView::onKeyDown(int code)
{
    const bool onDesktop = System::getPlatform() == kPlatformWin32;
    if (onDesktop ? code == platform::kDesktopEnter : code == kEnterKey)
        onEnterClick();
}

void TVErrorView::onEnterClick()
{
    removeSelf();
    platform::current().requestRestart();
}

} // namespace gamehall
