#include "platform/input/ScreenKeyboard.h"

#include <array>
#include <numeric>

#include <glib.h>

namespace gamehall::platform {
namespace {

using Action = ScreenKeyboard::Action;
using Key = ScreenKeyboard::Key;
using Row = ScreenKeyboard::Row;

/// Three rows of ten keys that type, and the row of keys that do the rest, the same in every layout. Between
/// them the layouts hold every letter, digit and sign of ASCII.
constexpr std::array<std::array<std::string_view, ScreenKeyboard::kColumns>, 3> kLetters{{
    {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
    {"k", "l", "m", "n", "o", "p", "q", "r", "s", "t"},
    {"", "u", "v", "w", "x", "y", "z", ".", "-", "'"},
}};
constexpr std::array<std::array<std::string_view, ScreenKeyboard::kColumns>, 3> kDigits{{
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
    {"+", "-", "*", "/", "=", "(", ")", "#", "%", "$"},
    {".", ",", ":", ";", "?", "!", "'", "\"", "@", "&"},
}};
constexpr std::array<std::array<std::string_view, ScreenKeyboard::kColumns>, 3> kSymbols{{
    {"[", "]", "{", "}", "<", ">", "^", "~", "|", "\\"},
    {"_", "`", "€", "£", "¥", "°", "•", "§", "¿", "¡"},
    {"é", "è", "à", "á", "ü", "ö", "ñ", "ç", "ß", "ø"},
}};

constexpr std::array<Key, 6> kCommands{{
    {Action::Letters, "abc"},
    {Action::Digits, "123"},
    {Action::Symbols, "#+="},
    {Action::Space, "Space", 3},
    {Action::Delete, "Delete", 2},
    {Action::Done, "Done", 2},
}};
static_assert(std::accumulate(kCommands.begin(), kCommands.end(), 0, [](int sum, const Key& key) {
    return sum + key.columns;
}) == ScreenKeyboard::kColumns);

std::vector<Row> rowsOf(const std::array<std::array<std::string_view, ScreenKeyboard::kColumns>, 3>& typing)
{
    std::vector<Row> rows;
    for (const auto& characters : typing) {
        Row& row = rows.emplace_back();
        for (const std::string_view character : characters)
            row.push_back(character.empty() ? Key{Action::Shift, "Shift"} : Key{Action::Type, character});
    }
    rows.emplace_back(kCommands.begin(), kCommands.end());
    return rows;
}

const std::vector<Row>& rowsOf(ScreenKeyboard::Layout layout)
{
    static const std::array<std::vector<Row>, 3> layouts{rowsOf(kLetters), rowsOf(kDigits), rowsOf(kSymbols)};
    return layouts.at(static_cast<size_t>(layout));
}

int wrap(int index, int count)
{
    return (index % count + count) % count;
}

} // namespace

void ScreenKeyboard::reset(Layout layout)
{
    m_layout = layout;
    m_shift = Shift::Off;
    focus(0, 0);
}

const std::vector<ScreenKeyboard::Row>& ScreenKeyboard::rows() const
{
    return rowsOf(m_layout);
}

const ScreenKeyboard::Key& ScreenKeyboard::focused() const
{
    return rows().at(static_cast<size_t>(m_row)).at(static_cast<size_t>(m_key));
}

int ScreenKeyboard::columnOf(int row, int key) const
{
    const Row& keys = rows().at(static_cast<size_t>(row));
    return std::accumulate(
        keys.begin(), keys.begin() + key, 0, [](int sum, const Key& each) { return sum + each.columns; });
}

int ScreenKeyboard::keyAt(int row, int column) const
{
    const Row& keys = rows().at(static_cast<size_t>(row));
    int end = 0;
    for (size_t key = 0; key < keys.size(); ++key) {
        end += keys[key].columns;
        if (column < end)
            return static_cast<int>(key);
    }
    return static_cast<int>(keys.size()) - 1;
}

std::string ScreenKeyboard::textOf(const Key& key) const
{
    if (key.action != Action::Type || m_layout != Layout::Letters || m_shift == Shift::Off)
        return std::string(key.text);
    gchar* upper = g_utf8_strup(key.text.data(), std::ssize(key.text));
    std::string text(upper);
    g_free(upper);
    return text;
}

void ScreenKeyboard::move(Move move)
{
    const int rowCount = static_cast<int>(rows().size());
    const int keyCount = static_cast<int>(rows().at(static_cast<size_t>(m_row)).size());
    switch (move) {
    case Move::Left:
    case Move::Right:
        focus(m_row, wrap(m_key + (move == Move::Left ? -1 : 1), keyCount));
        break;
    case Move::Up:
    case Move::Down: {
        const int row = wrap(m_row + (move == Move::Up ? -1 : 1), rowCount);
        m_row = row;
        m_key = keyAt(row, m_column);
        break;
    }
    }
}

void ScreenKeyboard::focusOn(Action action)
{
    for (size_t row = 0; row < rows().size(); ++row) {
        for (size_t key = 0; key < rows()[row].size(); ++key) {
            if (rows()[row][key].action == action)
                return focus(static_cast<int>(row), static_cast<int>(key));
        }
    }
}

void ScreenKeyboard::focus(int row, int key)
{
    m_row = row;
    m_key = key;
    m_column = columnOf(row, key);
}

} // namespace gamehall::platform
