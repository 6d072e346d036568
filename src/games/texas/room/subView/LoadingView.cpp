#include "games/texas/room/subView/LoadingView.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"

namespace gamehall {

LoadingView::LoadingView()
{
    constexpr double kTurnTime = 1000;
    setContentView(SceneLoader::load(kLayout));
    mContentView->setAlign(kAlignTopLeft);
    find("indicator")
        ->runAction(RotateTo::create({.rotate = 360, .time = kTurnTime, .animType = kAnimRepeat}));
}

void LoadingView::init(const LoadingViewData& data)
{
    if (data.str)
        find<Text>("loadingTxt")->setTextToFit(*data.str);
}

} // namespace gamehall
