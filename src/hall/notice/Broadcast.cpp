#include "hall/notice/Broadcast.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/ui/RichText.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/libs/JsonWrap.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/ui/OverlayLevel.h"

namespace gamehall {
namespace {

constexpr double kTop = 85;
constexpr double kFontSize = 24;
/// What the scrolling window leaves of the banner on either side.
constexpr double kWindowLeft = 190;
constexpr double kWindowRight = 40;
/// The icon stands so far before a message that fits, or else so far from the banner's left edge.
constexpr double kIconLead = 60;
constexpr double kScrollingIconX = 140;
/// A pass lasts so many milliseconds for each unit of the banner's width, however long the message is.
constexpr double kPassTimePerUnit = 50;
/// The messages that wait behind the one shown. When more come, the oldest of them is dropped: a flood of
/// pushes gives a few minutes of banners at most, and the last news among them.
constexpr size_t kMostWaiting = 10;

constinit Global<Ref<Broadcast>> s_instance;

bool isEmpty(const Message& message)
{
    const auto* text = std::get_if<std::string>(&message);
    return text && text->empty();
}

DrawingBase* createMessageNode(const Message& message)
{
    const auto* text = std::get_if<std::string>(&message);
    if (!text)
        return create<RichText>(std::get<RichTextOptions>(message));
    if (const auto settings = json::decode(*text); settings && settings->contains("str"))
        return create<RichText>(richTextFromJson(*settings));
    return create<Text>(*text, TextOptions{.fontSize = kFontSize, .color = Color{255, 255, 255}});
}

void addIcon(DrawingBase& parent, double x)
{
    auto* icon = parent.add<Image>("hall/broadcast/msg_icon.png");
    icon->setAlign(kAlignLeft);
    icon->setPos(x, 0);
}

} // namespace

BroadcastData BroadcastData::fromJson(const Json& record)
{
    BroadcastData data;
    if (const Json& msg = field(record, "msg"); msg.contains("str"))
        data.msg = richTextFromJson(msg);
    else
        data.msg = checkstring(msg);
    data.loopNum = optint(field(record, "loopNum")).value_or(data.loopNum);
    data.displayTime = optnumber(field(record, "displayTime")).value_or(data.displayTime);
    return data;
}

void Broadcast::runBroadcast(const BroadcastData& data)
{
    if (isEmpty(data.msg))
        return;
    if (Ref<Broadcast>& banner = makeGlobal(s_instance)) {
        if (banner->m_queue.size() == kMostWaiting)
            banner->m_queue.pop_front();
        banner->m_queue.push_back(data.msg);
    } else
        banner = create<Broadcast>(data);
}

void Broadcast::stopBroadcast()
{
    gamehall::destroy(makeGlobal(s_instance));
}

Broadcast::Broadcast(const BroadcastData& data)
    : mLoopNum(data.loopNum)
    , mDisplayTime(data.displayTime)
{
    setSize(add<Image>("hall/broadcast/msg_bg.png")->getSize());
    setAlign(kAlignTop);
    setPos(0, kTop);
    setLevel(kOverlayLevel);
    addToRoot();
    show(data.msg);
}

void Broadcast::show(const Message& message)
{
    gamehall::destroy(m_msgTextNode);
    m_msgTextNode = add<Node>();
    m_msgTextNode->setSize(getSize());

    DrawingBase* text = createMessageNode(message);
    const double width = text->getSize().width;
    if (width > getSize().width - kWindowLeft - kWindowRight) {
        scroll(*text);
        return;
    }
    m_msgTextNode->addChild(text);
    text->setAlign(kAlignCenter);
    addIcon(*m_msgTextNode, (getSize().width - width) / 2 - kIconLead);
    m_stay.once(mDisplayTime, handler(this, &Broadcast::doLoop));
}

void Broadcast::scroll(DrawingBase& text)
{
    const Size size{getSize().width - kWindowLeft - kWindowRight, text.getSize().height};
    auto* window = m_msgTextNode->add<Node>();
    window->setAlign(kAlignLeft);
    window->setPos(kWindowLeft, 0);
    window->setSize(size);
    window->setClip(true, 0, 0, size.width, size.height);
    window->addChild(&text);
    addIcon(*m_msgTextNode, kScrollingIconX);

    text.runAction(MoveTo::create({.x = -text.getSize().width,
        .fromX = size.width,
        .time = getSize().width * kPassTimePerUnit,
        .animType = kAnimRepeat,
        .autoRemove = false,
        .onComplete = handler(this, &Broadcast::onComplete)}));
}

void Broadcast::onComplete(int count)
{
    if (count > mLoopNum)
        doLoop();
}

void Broadcast::doLoop()
{
    if (m_queue.empty()) {
        destroy();
        return;
    }
    const Message next = std::move(m_queue.front());
    m_queue.pop_front();
    show(next);
}

} // namespace gamehall
