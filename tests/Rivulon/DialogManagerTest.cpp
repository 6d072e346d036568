#include "Rivulon/ui/dialog/DialogManager.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "support/FrameworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using Lines = std::vector<std::string>;

/// Notes the data that reaches it, and takes the focus.
class NotingDialog : public TVDialogBase {
public:
    explicit NotingDialog(const std::string& data)
        : notes{"new " + data}
        , m_entry(g_KeyManager->autoBind({this}, this, [] {}))
    {
    }

    using TVDialogBase::show;
    void show(const std::string& data)
    {
        notes.push_back("show " + data);
        show();
        g_KeyManager->pushEntry(m_entry);
    }
    void refreshUI(const std::string& data) { notes.push_back("refresh " + data); }

    Lines notes;

private:
    void onClose() override
    {
        notes.push_back(getVisible() || isDestroyed() ? "close out of turn" : "close");
    }

    int m_entry;
};

class SecretiveDialog : public TVDialogBase {
public:
    using TVDialogBase::show;

private:
    void show(const std::string&) {}
    void refreshUI(const std::string&) {}
};

// What registerDialog() refuses: members that the manager would pass over without a word.
static_assert(!detail::ShowsData<SecretiveDialog, std::string> && !detail::HasOnlyPlainShow<SecretiveDialog>);
static_assert(!detail::RefreshesData<SecretiveDialog, std::string> && !detail::LacksRefresh<SecretiveDialog>);

constexpr DialogEntry<std::string> kMessage{"message"};
constexpr DialogEntry<> kPlain{"plain"};
constexpr DialogEntry<> kLoading{"loading"};
constexpr SceneEntry<> kHall{"hall"};
constexpr SceneEntry<> kRoom{"room"};

class DialogManagerTest : public FrameworkFixture {
protected:
    DialogManagerTest()
    {
        g_DialogManager->registerDialog<NotingDialog>(kMessage);
        g_DialogManager->registerDialog<TVDialogBase>(kPlain);
        g_DialogManager->registerDialog<TVDialogBase>(kLoading);
        g_Director->registerScene<GameScene>(kHall);
        g_Director->registerScene<GameScene>(kRoom);
        g_Director->runWithScene(kHall);
    }

    static NotingDialog* showMessage(std::string data)
    {
        return typeOf<NotingDialog>(g_DialogManager->showDialog(kMessage, data));
    }
    static double maskOf(TVDialogBase* dialog) { return dialog->find("dialog_base_bg")->getTransparency(); }
};

TEST_F(DialogManagerTest, TheCurrentDialogIsRefreshedAndACoveredOneComesOnTopAgain)
{
    const Runtime::EventScope event;
    NotingDialog* message = showMessage("1");
    EXPECT_EQ(showMessage("2"), message);
    EXPECT_EQ(message->getLevel(), 1001);
    TVDialogBase* plain = g_DialogManager->showDialog(kPlain);
    EXPECT_EQ(showMessage("3"), message);
    EXPECT_EQ(message->getLevel(), 1003);

    EXPECT_EQ(message->onKeyDown(kEnterKey, 0), KeyAnswer::HandOn);
    EXPECT_EQ(message->onKeyDown(kBackKey, 0), KeyAnswer::Consumed);
    EXPECT_EQ(message->notes, (Lines{"new 1", "show 1", "refresh 2", "show 3", "close"}));
    EXPECT_TRUE(message->isDestroyed());
    EXPECT_EQ(g_DialogManager->getCurDialog(), plain);

    g_DialogManager->closeDialog(kMessage);
    g_DialogManager->closeDialog(kPlain);
    EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
    EXPECT_NE(showMessage("4"), message);
}

TEST_F(DialogManagerTest, ACachedDialogOutlivesItsCloseButNotItsScene)
{
    const Ref<NotingDialog> message = showMessage("1");
    message->setCache(true);
    g_DialogManager->closeDialog(kMessage);
    EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
    EXPECT_FALSE(message->getVisible());

    EXPECT_EQ(showMessage("2"), message.get());
    EXPECT_EQ(message->notes, (Lines{"new 1", "show 1", "close", "show 2"}));
    g_Director->popScene();
    EXPECT_FALSE(message);
}

TEST_F(DialogManagerTest, TheMaskDimsTheScreenWhenTheShowStepEndsUnlessTheStepIsReplaced)
{
    TVDialogBase* dialog = g_DialogManager->showDialog(kPlain);
    advance(190);
    EXPECT_EQ(maskOf(dialog), 0);
    advance(10);
    EXPECT_EQ(maskOf(dialog), 0.65);
    EXPECT_EQ(dialog->find("dialog_base_bg")->getAbsolutePos(), Point());
    EXPECT_EQ(dialog->find("dialog_base_bg")->getSize(), (Size{1280, 720}));
    EXPECT_THAT(services().files().missingAssets(), testing::IsEmpty());

    g_DialogManager->setShowStep([](TVDialogBase& shown) { shown.setAlpha(0.25); });
    EXPECT_EQ(maskOf(showMessage("")), 0.25);
}

TEST_F(DialogManagerTest, ASceneTakesItsDialogsAndTheirFocusWithItButNotTheLoadingDialog)
{
    GameScene* hall = g_Director->getRunningScene();
    const int hallEntry = g_KeyManager->autoBind({hall}, hall, [] {});
    g_KeyManager->pushEntry(hallEntry);
    const Ref<TVDialogBase> overHall = g_DialogManager->showDialog(kPlain);
    const auto backs = std::make_shared<int>(0);
    g_DialogManager->setLoadingDialog(kLoading, [backs] { ++*backs; });

    g_Director->runWithScene(kRoom);
    const Ref<TVDialogBase> loading = g_DialogManager->showDialog(kLoading);
    const Ref<TVDialogBase> message = showMessage("");
    g_Director->popScene();

    EXPECT_FALSE(message);
    EXPECT_TRUE(overHall);
    EXPECT_EQ(g_DialogManager->getCurDialog(), loading.get());
    EXPECT_EQ(*backs, 1);
    EXPECT_EQ(g_KeyManager->getCurEntry(), hallEntry);
}

} // namespace
} // namespace gamehall
