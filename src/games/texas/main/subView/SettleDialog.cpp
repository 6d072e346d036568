#include "games/texas/main/subView/SettleDialog.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/socket/TexasMessages.h"
#include "games/texas/util/Percent.h"

namespace gamehall {

SettleDialog::SettleDialog()
{
    setContentView(SceneLoader::load("games/texas/layout/Texas_SubView_Settle_layout"));
    addChild(SceneLoader::load("hall/common/layout/bottom_layout"));
    g_KeyManager->bind(find("button"), TexasKeys::kSettlement, this, [this](const FocusParam& param) {
        if (param.event == KOnEnter)
            close();
    });
    g_KeyManager->pushEntry(TexasKeys::kSettlement);
}

void SettleDialog::show(const GameOverSettle& record)
{
    find("winView")->setVisible(record.changeMoney > 0);
    find("loseView")->setVisible(record.changeMoney <= 0);
    find<Text>("moneyChangeText")->setText(std::to_string(record.changeMoney));
    find<Text>("roundNum_text")->setText(std::to_string(record.roundNum));
    find<Text>("showCardWin_text")->setText(std::to_string(record.showCardNum));
    find<Text>("winRate_text")->setText(percentText(record.roundwin, record.roundNum));
    find<Text>("joinRate_text")->setText(percentText(record.incomingNum, record.roundNum));
    show();
}

} // namespace gamehall
