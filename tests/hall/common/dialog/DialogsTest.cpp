#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/RichText.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/TextView.h"
#include "config/DialogConfig.h"
#include "hall/common/dialog/TVActionDialog.h"
#include "hall/common/dialog/TVDialog.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Dialogs : public HallFixture {
protected:
    template <class Data>
    TVDialogBase* open(const DialogEntry<Data>& entry, const std::type_identity_t<Data>& data)
    {
        TVDialogBase* dialog = g_DialogManager->showDialog(entry, data);
        advance(250);
        return dialog;
    }

    /// A callback that notes its name, and expects the dialog to be gone by then.
    auto note(std::string name)
    {
        return [this, name] {
            EXPECT_FALSE(g_DialogManager->getCurDialog()) << name;
            calls.push_back(name);
        };
    }

    std::vector<std::string> calls;
};

TEST_F(Dialogs, BackCancelsAMessageUnlessItIsShutOut)
{
    struct Case {
        std::optional<bool> ignoreBack;
        bool hint;
        const char* outcome;
    };
    for (const Case& row :
        {Case{{}, false, "cancelled"}, {false, true, "cancelled"}, {true, false, "confirmed"}}) {
        calls.clear();
        soundsPlayed.clear();
        open(DialogConfig::TVDialog,
            {.msg = "Hi",
                .ignoreBack = row.ignoreBack,
                .callBack = note("confirmed"),
                .closeCallBack = note("cancelled")});
        EXPECT_EQ(shows("press"), row.hint);
        press(kLeftKey);
        press(kBackKey);
        EXPECT_THAT(soundsPlayed, ElementsAre(HasSubstr("effect/back.")));
        press(kEnterKey);
        EXPECT_THAT(calls, ElementsAre(row.outcome));
    }
}

TEST_F(Dialogs, ARefreshReplacesTheCallbacksOnlyWhenItCarriesSome)
{
    open(DialogConfig::TVDialog, {.msg = "one", .callBack = note("one")});
    open(DialogConfig::TVDialog, {.title = "Title", .btnText = "Go"});
    EXPECT_THAT(texts(), ElementsAre("Title", "one", "Go"));
    press(kEnterKey);

    open(DialogConfig::TVDialog, {.msg = "two", .ignoreBack = true, .callBack = note("two")});
    open(DialogConfig::TVDialog, {.msg = "three", .callBack = note("three")});
    press(kBackKey);
    press(kEnterKey);

    open(DialogConfig::TVActionDialog, {.msg = "four", .secondBtnCB = note("four")});
    open(DialogConfig::TVActionDialog, {.msg = "five", .secondBtnCB = note("five")});
    open(DialogConfig::TVActionDialog, {.msg = "six"});
    EXPECT_FALSE(shows("four") || shows("five"));
    press(kEnterKey);
    EXPECT_THAT(calls, ElementsAre("one", "three", "five"));
}

TEST_F(Dialogs, AMessageShowsInOneFormAtATimeAndStaysInsideItsBox)
{
    const std::string sentence = "Every word of this message has to be readable. ";
    const Message messages[] = {RichTextOptions{.str = "rich"}, RichTextOptions{.str = "richer"}, "short",
        sentence, sentence + sentence + sentence + sentence};
    for (const Message& message : messages) {
        TVDialogBase* dialog = open(DialogConfig::TVDialog, {.msg = message});
        EXPECT_EQ(texts().size(), 3u);
        const Size box = dialog->find("text_bg")->getSize();
        for (DrawingBase* view : dialog->find("text_bg")->getChildren())
            EXPECT_TRUE(!view->getVisible() || view->getSize().width <= box.width);
        EXPECT_LE(dialog->find<TextView>("textView")->getViewLength(), box.height + 1);
    }
}

TEST_F(Dialogs, FromTheFirstMessageDialogOnEveryDialogDimsTheScreenAtOnce)
{
    const auto maskAtStart = [&] {
        TVDialogBase* dialog = g_DialogManager->showDialog(DialogConfig::TVActionDialog, {.msg = "?"});
        const double alpha = dialog->find("dialog_base_bg")->getTransparency();
        dialog->close();
        return alpha;
    };
    EXPECT_EQ(maskAtStart(), 0);
    open(DialogConfig::TVDialog, {})->close();
    EXPECT_EQ(maskAtStart(), 0.65);
}

TEST_F(Dialogs, TheRemoteChoosesBetweenTwoButtons)
{
    using enum TVActionDialogData::Focus;
    struct Case {
        TVActionDialogData::Focus focus;
        bool firstDisabled;
        std::vector<int> keys;
        std::vector<std::string> outcome;
    };
    const Case cases[] = {
        {second, false, {kUpKey, kEnterKey}, {"second"}},
        {first, false, {kEnterKey}, {"first"}},
        {second, false, {kLeftKey, kEnterKey}, {"first"}},
        {second, false, {kRightKey, kRightKey, kEnterKey}, {"second"}},
        {first, true, {kEnterKey, kLeftKey, kEnterKey}, {"second"}},
        {first, false, {kBackKey}, {}},
    };
    for (const Case& row : cases) {
        calls.clear();
        TVDialogBase* dialog = open(DialogConfig::TVActionDialog,
            {.msg = "?",
                .firstBtnDisable = row.firstDisabled,
                .firstBtnCB = note("first"),
                .secondBtnCB = note("second"),
                .focus = row.focus});
        EXPECT_EQ(dialog->find("firstBtn")->find("focusBg")->getVisible(), row.focus == first);
        EXPECT_EQ(dialog->find("secodeBtn")->find("focusBg")->getVisible(), row.focus == second);
        for (const int key : row.keys)
            press(key);
        EXPECT_EQ(calls, row.outcome);
        EXPECT_FALSE(g_DialogManager->getCurDialog());
        EXPECT_EQ(g_KeyManager->getCurEntry(), 0);
    }
}

TEST_F(Dialogs, ARichMessageGetsTheRoomThatThePictureLeaves)
{
    struct Case {
        const char* picture;
        double left;
        double width;
    };
    for (const Case& row : {Case{"", 0, 661}, {"hall/common/loadingDialog/nloading1.png", 170, 481}}) {
        TVDialogBase* dialog = open(
            DialogConfig::TVActionDialog, {.msg = RichTextOptions{.rowWidth = 1000}, .img = row.picture});
        const auto* message = typeOf<RichText>(dialog->find("textBg")->getChildren().back());
        EXPECT_EQ(message->textParam().rowWidth, row.width);
        EXPECT_EQ(message->getPos().x, row.left);
    }
    EXPECT_THROW(open(DialogConfig::TVActionDialog, {}), std::logic_error);
}

} // namespace
} // namespace gamehall
