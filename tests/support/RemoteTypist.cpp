#include "support/RemoteTypist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace gamehall {
namespace {

using platform::ScreenKeyboard;
using Action = ScreenKeyboard::Action;

struct Place {
    int row = 0;
    int key = 0;
};

std::optional<Place> find(const ScreenKeyboard& keyboard, std::string_view character)
{
    for (size_t row = 0; row < keyboard.rows().size(); ++row) {
        for (size_t key = 0; key < keyboard.rows()[row].size(); ++key) {
            const ScreenKeyboard::Key& shown = keyboard.rows()[row][key];
            if (shown.action == Action::Type && keyboard.textOf(shown) == character)
                return Place{static_cast<int>(row), static_cast<int>(key)};
        }
    }
    return std::nullopt;
}

constexpr std::pair<ScreenKeyboard::Layout, Action> kLayouts[] = {
    {ScreenKeyboard::Layout::Letters, Action::Letters},
    {ScreenKeyboard::Layout::Digits, Action::Digits},
    {ScreenKeyboard::Layout::Symbols, Action::Symbols},
};

/// The shorter way round, as a number of presses of `forward` (negative for the other way).
int shortestWay(int from, int to, int count)
{
    const int forward = ((to - from) % count + count) % count;
    return forward <= count - forward ? forward : forward - count;
}

} // namespace

void RemoteTypist::type(std::string_view text)
{
    while (!text.empty()) {
        // The leading ones of a UTF-8 character's first byte count its bytes.
        const size_t size = std::min(
            static_cast<size_t>(std::clamp(std::countl_one(static_cast<unsigned char>(text.front())), 1, 4)),
            text.size());
        typeCharacter(text.substr(0, size));
        text.remove_prefix(size);
    }
}

void RemoteTypist::typeCharacter(std::string_view character)
{
    if (character == " ")
        return press(Action::Space);
    if (!find(m_editor.keyboard(), character)) {
        const auto layout = std::ranges::find_if(kLayouts, [&](const auto& candidate) {
            ScreenKeyboard keyboard = m_editor.keyboard();
            keyboard.setLayout(candidate.first);
            for (const auto shift : {ScreenKeyboard::Shift::Off, ScreenKeyboard::Shift::Locked}) {
                keyboard.setShift(shift);
                if (find(keyboard, character))
                    return true;
            }
            return false;
        });
        if (layout == std::end(kLayouts)) {
            ADD_FAILURE() << "no key types " << character;
            return;
        }
        if (m_editor.keyboard().layout() != layout->first)
            press(layout->second);
        // Off goes to Locked, and Once to Off.
        for (int tries = 0; tries < 2 && !find(m_editor.keyboard(), character); ++tries)
            press(Action::Shift);
    }
    const std::optional<Place> place = find(m_editor.keyboard(), character);
    ASSERT_TRUE(place) << "the keyboard does not type " << character;
    goTo(place->row, place->key);
    step("enter");
}

void RemoteTypist::press(Action action)
{
    const ScreenKeyboard& keyboard = m_editor.keyboard();
    for (size_t row = 0; row < keyboard.rows().size(); ++row) {
        for (size_t key = 0; key < keyboard.rows()[row].size(); ++key) {
            if (keyboard.rows()[row][key].action == action) {
                goTo(static_cast<int>(row), static_cast<int>(key));
                return step("enter");
            }
        }
    }
    ADD_FAILURE() << "no key has the action " << static_cast<int>(action);
}

void RemoteTypist::goTo(int row, int key)
{
    constexpr int kMostSteps = 40;
    const ScreenKeyboard& keyboard = m_editor.keyboard();
    for (int steps = 0; steps < kMostSteps && m_editor.isOpen(); ++steps) {
        if (keyboard.focusedRow() != row) {
            const int way = shortestWay(keyboard.focusedRow(), row, static_cast<int>(keyboard.rows().size()));
            step(way > 0 ? "down" : "up");
        } else if (keyboard.focusedKey() != key) {
            const int count = static_cast<int>(keyboard.rows()[static_cast<size_t>(row)].size());
            step(shortestWay(keyboard.focusedKey(), key, count) > 0 ? "right" : "left");
        } else {
            return;
        }
    }
    ADD_FAILURE() << "the focus did not reach row " << row << ", key " << key;
}

void RemoteTypist::step(std::string_view key)
{
    ++m_presses;
    m_press(key);
}

} // namespace gamehall
