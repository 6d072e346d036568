#include "hall/redPacket/RedPacketReceiversPanel.h"

#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/feature/FeatureLook.h"

namespace gamehall {
namespace {

using namespace FeaturePalette;

constexpr std::string_view kSheet = "hall/redPacket/receivers_pin";
/// Below the first dialog and the receipt, above every scene.
constexpr int kLevel = 990;
constexpr Size kSize{380, 88};
/// From the bottom right corner of the screen.
constexpr Point kMargin{20, 8};
constexpr Size kPacketSize{34, 42};
constexpr double kTextLeft = 62;
constexpr double kTextWidth = kSize.width - kTextLeft - 14;
constexpr double kLineHeight = 24;
constexpr double kNewsSize = 19;
constexpr double kHintSize = 17;
constexpr int kMaxNewsLength = 60;

} // namespace

RedPacketReceiversPanel::RedPacketReceiversPanel()
{
    setName("redPacketReceivers");
    setSize(kSize);
    setAlign(kAlignBottomRight);
    setPos(kMargin.x, kMargin.y);
    setLevel(kLevel);
    add<Image>(spriteFrame(kSheet, "receivers_bg.png"))->setFillParent(true, true);
    auto* packet = add<Image>(spriteFrame(kSheet, "packet.png"));
    packet->setSize(kPacketSize);
    packet->setAlign(kAlignLeft);
    packet->setPos(16, 0);
    for (size_t i = 0; i < kMaxNews; ++i)
        m_lines.emplace_back(add<Text>("", TextOptions{.fontSize = kNewsSize, .color = kIvory}));
    m_hint = add<Text>("", TextOptions{.fontSize = kHintSize, .color = kGold});
    showNews();
    showSendHint(false);
}

void RedPacketReceiversPanel::addNews(std::string_view line)
{
    if (line.empty())
        return;
    // More than a row can hold is of no use, and a server's very long line would only cost its fitting.
    m_news.push_front(ToolsUtil::formatNick(line, kMaxNewsLength));
    if (m_news.size() > kMaxNews)
        m_news.pop_back();
    showNews();
}

void RedPacketReceiversPanel::showSendHint(bool offered)
{
    m_hint->setVisible(offered);
    if (offered)
        setFittedText(*m_hint, g_Language->get("redPacket_panel_send"), kHintSize, kTextWidth);
    placeRows();
}

void RedPacketReceiversPanel::showNews()
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        Text& line = *m_lines[i];
        const bool none = m_news.empty() && i == 0;
        line.setColor(none ? kLavender : kIvory);
        line.setVisible(none || i < m_news.size());
        setFittedText(line,
            none                    ? g_Language->get("redPacket_panel_none")
                : i < m_news.size() ? m_news[i]
                                    : "",
            kNewsSize, kTextWidth);
    }
    placeRows();
}

void RedPacketReceiversPanel::placeRows()
{
    std::vector<DrawingBase*> rows;
    for (const Ref<Text>& line : m_lines) {
        if (line->getVisible())
            rows.push_back(line.get());
    }
    if (m_hint->getVisible())
        rows.push_back(m_hint.get());
    double y = (kSize.height - static_cast<double>(rows.size()) * kLineHeight) / 2;
    for (DrawingBase* row : rows) {
        row->setPos(kTextLeft, y);
        y += kLineHeight;
    }
}

} // namespace gamehall
