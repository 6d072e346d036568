#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"
#include "hall/common/ui/Message.h"

#include <deque>

namespace gamehall {

struct BroadcastData {
    /// Reads a record as a server sends it.
    static BroadcastData fromJson(const Json& record);

    /// A text that is the JSON of a rich text's settings is shown as that rich text.
    Message msg;
    /// A message that scrolls is repeated so often.
    int loopNum = 2;
    /// The milliseconds that a message which fits stays.
    double displayTime = 15'000;
};

/// The banner near the top of the screen, above every scene and dialog, which shows messages one at a time.
/// The repeat limit and display time of its first record hold for all that queue behind it.
class Broadcast : public Node {
public:
    /// Shows the message now, or after those before it, of which only the last few wait. An empty one is
    /// ignored.
    static void runBroadcast(const BroadcastData& data);
    /// Takes the banner down and forgets the waiting messages.
    static void stopBroadcast();

    explicit Broadcast(const BroadcastData& data);

private:
    void show(const Message& message);
    void scroll(DrawingBase& text);
    void onComplete(int count);
    void doLoop();

    int mLoopNum;
    double mDisplayTime;
    std::deque<Message> m_queue;
    /// Holds the message that is shown, with its icon.
    Ref<Node> m_msgTextNode;
    Timer m_stay;
};

} // namespace gamehall
