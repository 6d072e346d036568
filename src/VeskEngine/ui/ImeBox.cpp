#include "VeskEngine/ui/ImeBox.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kAboveEverything = 1'000'000;
constexpr double kBlinkTime = 530;

} // namespace

void ImeBox::open(const platform::ImeEditor::Request& request, CloseCallback onClose)
{
    const Ref<ImeBox> box = create<ImeBox>();
    const auto onChange = [box] {
        if (box)
            box->refresh();
    };
    platform::current().ime().open(request, onChange, [box, onClose](const std::string& text, bool accepted) {
        if (!box)
            return;
        box->destroy();
        onClose(text, accepted);
    });
    box->refresh();
}

ImeBox::ImeBox()
{
    setFillParent(true, true);
    setLevel(kAboveEverything);
    addChild(SceneLoader::load("VeskEngine/ui/ime_layout"));
    m_window = find<Node>("window");
    m_text = find<Text>("text");
    m_counter = find<Text>("counter");
    m_caret = find<Image>("caret");
    const Size window = m_window->getSize();
    m_window->setClip(true, 0, 0, window.width, window.height);
}

void ImeBox::refresh()
{
    const platform::ImeEditor& editor = platform::current().ime();
    m_text->setTextToFit(editor.text());
    const double textWidth = editor.text().empty() ? 0 : m_text->getSize().width;
    // A long text slides to the left, so that its end stays in sight.
    const double start = std::min(0.0, m_window->getSize().width - m_caret->getSize().width - textWidth);
    m_text->setPos(start, 0);
    m_caret->setPos(start + textWidth, 0);
    m_caret->setVisible(true);
    m_blink.repeat(kBlinkTime, handler(this, [this] { m_caret->setVisible(!m_caret->getVisible()); }));

    const std::optional<int> limit = editor.request().maxLength;
    m_counter->setTextToFit(limit ? fmt::format("{} / {}", editor.length(), *limit) : "");
}

} // namespace gamehall
