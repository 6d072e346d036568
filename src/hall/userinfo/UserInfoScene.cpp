#include "hall/userinfo/UserInfoScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/tools/GameMonitor.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/EditText.h"
#include "config/DialogConfig.h"
#include "config/KeysConfig.h"
#include "config/Scenes.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/dialog/TVActionDialog.h"
#include "hall/common/language/Language.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/report/Report.h"
#include "hall/common/report/ReportEvent.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/UIUtil.h"
#include "hall/common/util/clickFilter.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/ToolBarLook.h"
#include "hall/userinfo/NameLib.h"

#include <array>

namespace gamehall {
namespace {

/// The avatars that there are pictures of.
constexpr std::array kAvatars = {1'000'100, 1'000'101, 1'000'102, 1'000'103, 1'000'104, 1'000'105, 1'000'106,
    1'000'107, 1'000'108, 1'000'200, 1'000'300, 1'000'400};
/// Heads shown in the row at a time; the picked one is in the middle.
constexpr int kRowHeads = 5;
constexpr double kRowPitch = 150;
constexpr int kMaxNickCharacters = 16;
constexpr double kFieldWidth = 340;
constexpr double kFieldFontSize = 30;

constexpr std::pair<int, std::string_view> kControls[] = {{HallKeys::kUserHead, "head"},
    {HallKeys::kUserNick, "nick"}, {HallKeys::kUserDice, "dice"}, {HallKeys::kUserSex, "sex"},
    {HallKeys::kUserCoins, "coins"}, {HallKeys::kUserSave, "save"}};

int characters(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

size_t avatarIndex(int icon)
{
    const auto found = std::ranges::find(kAvatars, icon);
    return found == kAvatars.end() ? 0 : static_cast<size_t>(found - kAvatars.begin());
}

CircleImage* addHead(DrawingBase& parent, int icon)
{
    auto* head = parent.add<CircleImage>(ToolBarLook::headPicture(icon));
    head->setRadius(UserInfoScene::kHeadRadius);
    head->setAlign(kAlignCenter);
    return head;
}

} // namespace

UserInfoScene::UserInfoScene(int)
    : FeatureScene("hall/userinfo/userinfo_layout")
    , m_nick(g_UserInfo->nick)
    , m_sex(g_UserInfo->getSex())
    , m_icon(g_UserInfo->icon)
{
    handKeysOn();
    m_head = addHead(*find("head"), m_icon);
    auto* nick = find<EditText>("nickText");
    nick->setMaxLength(kMaxNickCharacters);
    nick->setOnTextChange(handler(this, [this](const std::string& text) {
        m_nick = text;
        showFields();
    }));
    // The Apple TV remote's keys are kept from the screen while the name is being entered.
    nick->setOnEditorClose([] { ClickFilter::getInstance().setShieldKeyDown(false); });
    find("heads")->setVisible(false);
    showFields();
    bindControls();
    events().registerListener(PHPCMD::PHP_UPDATE_USERINFO, this, &UserInfoScene::onSaved);
    if (g_GameMonitor)
        g_GameMonitor->addTblToUnderMemLeakMonitor("UserInfoScene", this);
}

void UserInfoScene::run()
{
    FeatureScene::run();
    if (g_KeyManager->getCurEntry() < HallKeys::kUserHead
        || g_KeyManager->getCurEntry() > HallKeys::kUserSave)
        g_KeyManager->pushEntry(HallKeys::kUserNick);
}

KeyAnswer UserInfoScene::onKeyDown(int key, int action)
{
    if (!m_picking) {
        if (key != kBackKey || changes().empty())
            return FeatureScene::onKeyDown(key, action);
        g_DialogManager->showDialog(DialogConfig::TVActionDialog,
            {.title = g_Language->get("userInfo_title"),
                .msg = g_Language->get("isSave_userInfo"),
                .firstBtnText = g_Language->get("userInfo_save"),
                .secondBtnText = g_Language->get("userInfo_leave"),
                .firstBtnCB = handler(this, &UserInfoScene::save),
                .secondBtnCB = [] { g_Director->popScene(); },
                .focus = TVActionDialogData::Focus::first});
        return KeyAnswer::Consumed;
    }
    // The row of heads has the keys to itself until OK or Back closes it.
    if (key == kLeftKey || key == kRightKey) {
        pickHead(key == kLeftKey ? -1 : 1);
    } else if (key == kEnterKey || key == kBackKey) {
        if (key == kEnterKey)
            m_icon = kAvatars[*m_picking];
        m_picking.reset();
        find("heads")->setVisible(false);
        m_head->setFile(ToolBarLook::headPicture(m_icon));
        showFields();
    }
    return KeyAnswer::Consumed;
}

Json UserInfoScene::changes() const
{
    Json changed = Json::object();
    if (m_nick != g_UserInfo->nick)
        changed["nick"] = m_nick;
    if (m_sex != g_UserInfo->getSex())
        changed["sex"] = m_sex;
    if (m_icon != g_UserInfo->icon)
        changed["icon"] = m_icon;
    return changed;
}

void UserInfoScene::bindControls()
{
    for (const auto& [entry, name] : kControls) {
        DrawingBase* control = find(name);
        control->find("light")->setVisible(false);
        g_KeyManager->bind(control, entry, this, &UserInfoScene::onControlEvent);
    }
}

void UserInfoScene::onControlEvent(const FocusParam& param)
{
    switch (param.event) {
    case KOnFocus:
    case KOnLoseFocus:
        param.view<DrawingBase>()->find("light")->setVisible(param.event == KOnFocus);
        if (param.event == KOnFocus && param.key)
            g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        return;
    case KOnEnter:
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        return onEnter(param.entry);
    case KNone:
        return;
    }
}

void UserInfoScene::onEnter(int entry)
{
    switch (entry) {
    case HallKeys::kUserHead:
        g_Report->reportD(ReportEvent::kClickImageModify);
        m_picking = avatarIndex(m_icon);
        find("heads")->setVisible(true);
        showHeads();
        return;
    case HallKeys::kUserNick:
        g_Report->reportD(ReportEvent::kClickNicknameModify);
        find<EditText>("nickText")->openImeEdit();
        ClickFilter::getInstance().setShieldKeyDown(EditField::getInputState());
        return;
    case HallKeys::kUserDice:
        g_Report->reportD(ReportEvent::kClickNicknameDice);
        m_nick = NameLib::getRandomName("en");
        return showFields();
    case HallKeys::kUserSex:
        g_Report->reportD(ReportEvent::kClickSexModify);
        m_sex = m_sex == UserInfo::kFemale ? UserInfo::kMale : UserInfo::kFemale;
        return showFields();
    case HallKeys::kUserCoins:
        g_Director->runWithScene(Scenes::MarketScene, {.type = "prop"});
        return;
    case HallKeys::kUserSave:
        save();
        return;
    default:
        return;
    }
}

void UserInfoScene::showFields()
{
    find<EditText>("nickText")->setText(m_nick);
    const std::string_view sex = m_sex == UserInfo::kFemale ? "userInfo_female" : "userInfo_male";
    setFittedText(*find<Text>("sexText"), g_Language->format("userInfo_gender_line", g_Language->get(sex)),
        kFieldFontSize, kFieldWidth);
    setFittedText(*find<Text>("coinText"),
        g_Language->format("userInfo_coins_line", ToolBarLook::coinsText(g_UserInfo->getMoney())),
        kFieldFontSize, kFieldWidth);
    find<Text>("hint")->setTextToFit(m_picking ? g_Language->get("userInfo_pick_head") : "");
}

void UserInfoScene::showHeads()
{
    DrawingBase* row = find("heads");
    row->removeAllChildren();
    const int count = static_cast<int>(kAvatars.size());
    for (int slot = 0; slot < kRowHeads; ++slot) {
        const int index = (static_cast<int>(*m_picking) + slot - kRowHeads / 2 + count) % count;
        CircleImage* head = addHead(*row, kAvatars[static_cast<size_t>(index)]);
        head->setPos((slot - kRowHeads / 2) * kRowPitch, 0);
        // Only the picked head wears its ring.
        if (slot != kRowHeads / 2)
            head->hideSide();
    }
    showFields();
}

void UserInfoScene::pickHead(int step)
{
    const int count = static_cast<int>(kAvatars.size());
    m_picking = static_cast<size_t>((static_cast<int>(*m_picking) + step + count) % count);
    g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
    showHeads();
}

void UserInfoScene::save()
{
    const bool blank = m_nick.find_first_not_of(' ') == std::string::npos;
    if (blank || characters(m_nick) > kMaxNickCharacters) {
        UIUtil::showToast(
            {.msg = g_Language->get(blank ? "userInfo_name_cantEmpty" : "userInfo_name_tooLong")});
        return;
    }
    const Json changed = changes();
    if (changed.empty()) {
        g_Director->popScene();
        return;
    }
    g_TVSocket->sendMsg(PHPCMD::PHP_UPDATE_USERINFO, changed);
}

void UserInfoScene::onSaved(const Json& reply)
{
    // The hall has taken the new fields and said so; a refusal has shown the server's reason.
    if (checkint(field(reply, "status")) != 0)
        return;
    g_Report->reportD(ReportEvent::kInformationStoreSucceed);
    if (isRunning())
        g_Director->popScene();
}

} // namespace gamehall
