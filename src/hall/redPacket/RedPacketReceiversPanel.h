#pragma once

#include "VeskEngine/ui/Node.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall {

class Text;

/// The corner of the hall and of the game lobbies that tells who got the latest red packets, the newest
/// first, and how to hand one out.
class RedPacketReceiversPanel : public Node {
public:
    static constexpr size_t kMaxNews = 2;

    RedPacketReceiversPanel();

    /// The oldest news beyond `kMaxNews` goes. An empty line is left out.
    void addNews(std::string_view line);
    /// The way to hand out a red packet, where the hall offers that.
    void showSendHint(bool offered);

private:
    void showNews();
    /// The shown rows, one under the other, in the middle of the panel's height.
    void placeRows();

    std::deque<std::string> m_news;
    std::vector<Ref<Text>> m_lines;
    Ref<Text> m_hint;
};

} // namespace gamehall
