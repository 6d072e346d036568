#pragma once

#include "VeskEngine/core/Object.h"

#include <deque>
#include <string>

namespace gamehall {

class Image;
class Text;

/// The bar that pulls one text at a time down from the top of the screen. It belongs to no scene, so a text
/// outlasts the room that it came from.
class ToastAnim : public Object {
public:
    /// Queues the text behind a few at most.
    void showText(std::string text);

private:
    void createView();
    void showNext();
    void slideAway();

    std::deque<std::string> m_showList;
    bool m_showIng = false;
    Ref<Image> m_view;
    Ref<Text> m_text;
};

} // namespace gamehall
