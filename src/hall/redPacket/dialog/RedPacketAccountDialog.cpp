#include "hall/redPacket/dialog/RedPacketAccountDialog.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/RichText.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "config/Scenes.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/NumImage.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/redPacket/RedPacketGlobalCtr.h"
#include "hall/redPacket/dialog/RedPacketAccountDialogCtr.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr std::string_view kSheet = "hall/redPacket/redpacket_pin";
constexpr std::string_view kSendAction = "1";

// In characters.
constexpr int kTitleLength = 6;
constexpr int kButtonLength = 4;
constexpr int kLabelLength = 20;
constexpr int kTipLength = 18;

constexpr size_t kMaxRows = 4;
constexpr Point kFirstRow{10, 15};
constexpr double kRowHeight = 30;
constexpr double kRowFontSize = 25;
constexpr Color kLabelColor{143, 205, 255};

constexpr Point kAmountPos{0, 5};
constexpr int64_t kCountUpSteps = 40;
constexpr double kRaysTurnTime = 2000;

/// `look` is "shine" or "gray"; each has only one of the two signs.
SpriteSheet glyphSet(std::string_view look)
{
    constexpr std::pair<const char*, const char*> kStems[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"},
        {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"}, {"8", "8"}, {"9", "9"}, {".", "point"}, {"K", "k"},
        {"M", "m"}, {"B", "b"}, {"+", "plus"}, {"-", "sub"}};
    SpriteSheet glyphs;
    const SpriteSheet* sheet = findSpriteSheet("hall/redPacket/redpacket_number_pin");
    if (!sheet)
        return glyphs;
    for (const auto& [character, stem] : kStems) {
        if (const auto frame = sheet->find(fmt::format("{}_{}.png", stem, look)); frame != sheet->end())
            glyphs.emplace(character, frame->second);
    }
    return glyphs;
}

} // namespace

RedPacketAccountDialog::RedPacketAccountDialog(RedPacketAccountData data)
    : m_data(std::move(data))
    , m_ctr(own<RedPacketAccountDialogCtr>(*this))
{
    setContentView(SceneLoader::load("hall/redPacket/layout/redpacket_account_dialog"));
    createGameDataView();
    showResult();
    refreshUI(m_data);
    find<Image>("gold_icon")->setFile(m_data.goldIcon);
    if (!m_data.title.empty())
        find<Text>("title")->setTextToFit(ToolsUtil::formatNick(m_data.title, kTitleLength));
    if (!m_data.btnText.empty())
        setButtonText(m_data.btnText);
    if (!m_data.tipText.empty())
        setTipText(m_data.tipText);
}

bool RedPacketAccountDialog::checkFunctionOpen()
{
    return !isRedPacketSendingOffered();
}

RedPacketAccountDialogCtr* RedPacketAccountDialog::getCtr() const
{
    return m_ctr;
}

void RedPacketAccountDialog::createGameDataView()
{
    const size_t rows = std::min(m_data.gameData.size(), kMaxRows);
    for (size_t i = 0; i < rows; ++i)
        createGameDataItem(
            m_data.gameData[i], {kFirstRow.x, kFirstRow.y + static_cast<double>(i) * kRowHeight});
}

void RedPacketAccountDialog::createGameDataItem(const RedPacketAccountData::Row& row, Point place)
{
    DrawingBase* view = find("data_view");
    auto* line = view->add<Node>();
    line->setPos(place);
    line->setSize(view->getSize().width, kRowHeight);
    auto* labelText = line->add<Text>(ToolsUtil::formatNick(row.label, kLabelLength) + ": ",
        TextOptions{.fontSize = kRowFontSize, .color = kLabelColor});
    labelText->setAlign(kAlignLeft);
    auto* valueText =
        line->add<Text>(row.value, TextOptions{.fontSize = kRowFontSize, .color = Color{255, 255, 255}});
    valueText->setAlign(kAlignLeft);
    valueText->setPos(labelText->getSize().width, 0);
}

void RedPacketAccountDialog::showResult()
{
    const bool won = m_data.goldNum > 0;
    const bool lost = m_data.goldNum < 0;
    find<Image>("game_bg")->setFile(spriteFrame(kSheet, lost ? "gold_fail_bg.png" : "gold_suc_bg.png"));
    setPersonImage();
    find("gold_view")->setVisible(won || lost);
    find("light")->setVisible(won);
    if (won)
        find("light")->runAction(
            RotateTo::create({.rotate = 360, .time = kRaysTurnTime, .animType = kAnimRepeat}));
    if (won || lost)
        return showAmount();
    auto* tag = find<Image>("tag_icon");
    tag->setFile("hall/redpacket/draw.png");
    tag->setVisible(true);
}

void RedPacketAccountDialog::setPersonImage()
{
    auto* person = find<Image>("person");
    if (!m_data.personIcon.empty())
        person->setFile(m_data.personIcon);
    else
        person->setFile(spriteFrame(kSheet, m_data.goldNum < 0 ? "_204.png" : "204.png"));
}

void RedPacketAccountDialog::showAmount()
{
    const bool won = m_data.goldNum > 0;
    m_glyphs = glyphSet(won ? "shine" : "gray");
    m_numView = find("gold_num_view")->add<NumImage>("0", NumImage::Options{.res = &m_glyphs});
    m_numView->setPos(kAmountPos);
    if (won)
        return startScrollNumView();
    const int64_t loss = -std::max(m_data.goldNum, -std::numeric_limits<int64_t>::max());
    m_numView->setNum("-" + ToolsUtil::formatMoney2(loss));
}

void RedPacketAccountDialog::startScrollNumView()
{
    const int64_t amount = m_data.goldNum;
    const int64_t step = std::max<int64_t>(amount / kCountUpSteps, 1);
    // Begins with the remainder, so that the last step lands on the amount.
    m_scroll.everyFrame(handler(this, [this, amount, step](int count) {
        const int64_t value = amount % step + (count - 1) * step;
        m_numView->setNum("+" + ToolsUtil::formatMoney2(value));
        if (value == amount)
            stopScrollNumView();
    }));
}

void RedPacketAccountDialog::stopScrollNumView()
{
    m_scroll.stop();
}

void RedPacketAccountDialog::refreshUI(const RedPacketAccountData& data)
{
    if (data.config)
        refreshViewFromConfig(*data.config);
}

void RedPacketAccountDialog::refreshViewFromConfig(const GameAccountConfig& settings)
{
    const int64_t result = m_data.goldNum;
    const auto& entry = result > 0 ? settings.gt : result < 0 ? settings.lt : settings.eq;
    if (entry.tipTxt)
        setTipText(*entry.tipTxt);
    if (entry.butTxt)
        setButtonText(*entry.butTxt);
    btnAction_ = entry.butType.value_or(btnAction_);
}

void RedPacketAccountDialog::setButtonText(const std::string& text)
{
    find<Text>("button_txt")->setTextToFit(ToolsUtil::formatNick(text, kButtonLength));
}

void RedPacketAccountDialog::setTipText(const std::string& text)
{
    constexpr Point kTipPos{18, 50};
    constexpr double kTipMargins = 40;
    DrawingBase* bubble = find("tip");
    bubble->removeAllChildren();
    const RichTextOptions tip{.str = ToolsUtil::formatNick(text, kTipLength),
        .fontSize = 20,
        .rowWidth = bubble->getSize().width - kTipMargins,
        .rowHeight = 20,
        .rowSpace = 5};
    bubble->add<RichText>(tip)->setPos(kTipPos);
}

KeyAnswer RedPacketAccountDialog::onKeyDown(int key, int)
{
    if (key == kBackKey) {
        if (!m_data.ignoreBack)
            onBackKeyClick();
        g_AudioManager->playEffect(AudioConfig::Hall::BACK);
    } else if (key == kEnterKey) {
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        onEnterKeyClick();
    }
    return KeyAnswer::Consumed;
}

void RedPacketAccountDialog::onBackKeyClick()
{
    close();
    m_data.backKeyCB();
}

void RedPacketAccountDialog::onEnterKeyClick()
{
    if (btnAction_ == kSendAction) {
        if (checkFunctionOpen()) {
            UIUtil::showToast({.msg = g_Language->get("function_develping"), .color = {255, 255, 0}});
            return;
        }
        g_Director->runWithScene(Scenes::RedPacketSendScene);
    }
    close();
    m_data.enterKeyCB(checkint(btnAction_));
}

} // namespace gamehall
