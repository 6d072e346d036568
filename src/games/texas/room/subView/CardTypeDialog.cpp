#include "games/texas/room/subView/CardTypeDialog.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "games/texas/config/KeysConfig.h"

namespace gamehall {

CardTypeDialog::CardTypeDialog()
{
    setContentView(SceneLoader::load("games/texas/layout/Texas_SubView_CardType_layout"));
    g_KeyManager->bind(find("bg"), TexasKeys::kHandChart, this, &CardTypeDialog::onKeyHandlerEvent);
    g_KeyManager->pushEntry(TexasKeys::kHandChart);
}

void CardTypeDialog::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.event == KOnEnter)
        close();
}

} // namespace gamehall
