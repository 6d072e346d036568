#include "VeskEngine/ui/ImeBox.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

using platform::ScreenKeyboard;
using KeyAction = ScreenKeyboard::Action;

constexpr int kAboveEverything = 1'000'000;
constexpr double kBlinkTime = 530;

/// A column of keys, and a row, with the gap between two keys.
constexpr double kColumnPitch = 96;
constexpr double kRowPitch = 84;
constexpr double kGap = 8;
constexpr double kKeyHeight = kRowPitch - 12;
/// The glow of the focus frame lies outside the key.
constexpr double kFocusPad = 12;
constexpr Insets kKeyGrid{18, 18, 18, 18};
constexpr Insets kFocusGrid{30, 30, 30, 30};

constexpr double kCharacterSize = 34;
constexpr double kWordSize = 26;
constexpr Color kIvory{247, 243, 232};
/// For the keys that type while the text is full.
constexpr Color kSpent{150, 144, 196};

Rect keyRect(const ScreenKeyboard& keyboard, int row, int key)
{
    const ScreenKeyboard::Key& shown =
        keyboard.rows().at(static_cast<size_t>(row)).at(static_cast<size_t>(key));
    return {keyboard.columnOf(row, key) * kColumnPitch, row * kRowPitch, shown.columns * kColumnPitch - kGap,
        kKeyHeight};
}

bool isLit(const ScreenKeyboard& keyboard, KeyAction action)
{
    switch (action) {
    case KeyAction::Shift:
        return keyboard.shift() != ScreenKeyboard::Shift::Off;
    case KeyAction::Letters:
        return keyboard.layout() == ScreenKeyboard::Layout::Letters;
    case KeyAction::Digits:
        return keyboard.layout() == ScreenKeyboard::Layout::Digits;
    case KeyAction::Symbols:
        return keyboard.layout() == ScreenKeyboard::Layout::Symbols;
    default:
        return false;
    }
}

const char* pictureOf(const ScreenKeyboard& keyboard, KeyAction action)
{
    if (action == KeyAction::Done)
        return "ui/ime/key_done.png";
    return isLit(keyboard, action) ? "ui/ime/key_on.png" : "ui/ime/key.png";
}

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
    m_keys = find<Node>("keys");
    const Size window = m_window->getSize();
    m_window->setClip(true, 0, 0, window.width, window.height);
}

void ImeBox::refresh()
{
    const platform::ImeEditor& editor = platform::current().ime();
    showText();
    const ScreenKeyboard& keyboard = editor.keyboard();
    const KeysLook look{keyboard.layout(), keyboard.shift(), editor.isFull()};
    if (look != m_keysLook)
        showKeys(look);
    showFocus();
}

void ImeBox::showText()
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

void ImeBox::showKeys(const KeysLook& look)
{
    m_keysLook = look;
    m_keys->removeAllChildren();
    const ScreenKeyboard& keyboard = platform::current().ime().keyboard();
    for (int row = 0; row < std::ssize(keyboard.rows()); ++row) {
        const ScreenKeyboard::Row& keys = keyboard.rows()[static_cast<size_t>(row)];
        for (int index = 0; index < std::ssize(keys); ++index) {
            const ScreenKeyboard::Key& key = keys[static_cast<size_t>(index)];
            const Rect place = keyRect(keyboard, row, index);
            auto* face = m_keys->add<Image>(pictureOf(keyboard, key.action), ImageOptions{.grid = kKeyGrid});
            face->setSize(place.width, place.height);
            face->setPos(place.x, place.y);
            const bool types = key.action == KeyAction::Type || key.action == KeyAction::Space;
            auto* label = face->add<Text>(keyboard.textOf(key),
                TextOptions{.fontSize = key.action == KeyAction::Type ? kCharacterSize : kWordSize,
                    .color = types && look.full ? kSpent : kIvory});
            label->setAlign(kAlignCenter);
        }
    }
    m_focus = m_keys->add<Image>("ui/ime/key_focus.png", ImageOptions{.grid = kFocusGrid});
}

void ImeBox::showFocus()
{
    const ScreenKeyboard& keyboard = platform::current().ime().keyboard();
    const Rect place = keyRect(keyboard, keyboard.focusedRow(), keyboard.focusedKey());
    m_focus->setSize(place.width + 2 * kFocusPad, place.height + 2 * kFocusPad);
    m_focus->setPos(place.x - kFocusPad, place.y - kFocusPad);
}

} // namespace gamehall
