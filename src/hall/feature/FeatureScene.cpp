#include "hall/feature/FeatureScene.h"

#include "Rivulon/api/Director.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/libQuevo/ShaderManager.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/Scenes.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/gameData/DataManager.h"

namespace gamehall {
namespace {

constexpr std::pair<SceneKey, std::string_view> kTitleKeys[] = {
    {Scenes::HelpScene, "help_title"},
    {Scenes::FeedBackScene, "feedback_title"},
};

} // namespace

FeatureScene::FeatureScene(std::string_view layout, FeatureLook look)
    : m_look(look)
{
    const SelectedGame* game = g_DataManager->getHallData().getSelectedGameInfo();
    setBackground(game ? game->bgFile.value_or("") : "");
    addChild(SceneLoader::load(layout));
    addChild(SceneLoader::load("hall/common/layout/bottom_layout"));
}

void FeatureScene::setBackground(const std::string& file)
{
    gamehall::destroy(m_background);
    auto* background = add<Image>(ToolsUtil::pictureOr(file, "hall/bg/801.png"));
    background->setLevel(-1);
    background->setFillParent(true, true);
    if (m_look.blur)
        ShaderManager::addShader(background, "blur", {{"intensity", *m_look.blur}});
    m_background = background;
}

KeyAnswer FeatureScene::onKeyDown(int key, int)
{
    if (key == kBackKey) {
        g_AudioManager->playEffect(AudioConfig::Hall::BACK);
        g_Director->popScene();
        return KeyAnswer::Consumed;
    }
    return holdsFocus() ? KeyAnswer::HandOn : KeyAnswer::Consumed;
}

void NotOfferedScene::run()
{
    FeatureScene::run();
    for (const auto& [scene, titleKey] : kTitleKeys) {
        if (scene == getKey())
            find<Text>("title")->setTextToFit(g_Language->get(titleKey));
    }
}

} // namespace gamehall
