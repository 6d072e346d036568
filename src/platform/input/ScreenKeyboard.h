#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gamehall::platform {

/// The keys of the editor's on-screen keyboard, for a remote that has only arrows and OK: a grid for each
/// layout, a focus that the arrows move around it, and the case of the letters. It knows nothing of the text.
class ScreenKeyboard {
public:
    enum class Layout { Letters, Digits, Symbols };
    enum class Action { Type, Space, Delete, Shift, Letters, Digits, Symbols, Done };
    enum class Move { Left, Right, Up, Down };
    /// Off, on for one letter (at the start of a sentence), or on until it is pressed again.
    enum class Shift { Off, Once, Locked };

    struct Key {
        Action action = Action::Type;
        /// What the key types, in small letters; the label of a key that types nothing.
        std::string_view text;
        /// Of the row's kColumns.
        int columns = 1;
    };
    using Row = std::vector<Key>;

    static constexpr int kColumns = 10;

    /// As it is when the editor opens: the focus on the first key.
    void reset(Layout layout);

    Layout layout() const { return m_layout; }
    Shift shift() const { return m_shift; }
    void setShift(Shift shift) { m_shift = shift; }
    /// Keeps the focus in its place: the keys that switch lie in the same place in every layout.
    void setLayout(Layout layout) { m_layout = layout; }

    const std::vector<Row>& rows() const;
    int focusedRow() const { return m_row; }
    int focusedKey() const { return m_key; }
    const Key& focused() const;
    /// The column where the key begins.
    int columnOf(int row, int key) const;
    /// What a key types, in the present case; its label for a key that types nothing.
    std::string textOf(const Key& key) const;

    /// Left and right go round the row. Up and down go round the rows, to the key under the column that the
    /// focus last took by Left or Right, so that passing the wide keys of the last row leads back.
    void move(Move move);
    /// Puts the focus on the first key with that action.
    void focusOn(Action action);

private:
    void focus(int row, int key);
    int keyAt(int row, int column) const;

    Layout m_layout = Layout::Letters;
    Shift m_shift = Shift::Off;
    int m_row = 0;
    int m_key = 0;
    int m_column = 0;
};

} // namespace gamehall::platform
