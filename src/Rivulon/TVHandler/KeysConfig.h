// Key maps: which entry the focus goes to from each entry, in each direction.
#pragma once

#include <map>
#include <optional>

namespace gamehall {

struct KeyConfig {
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> top;
    std::optional<int> bottom;
    /// Set by autoBind only: the view's place in its row, from 1, and its own entry.
    int index = 0;
    int selfEntry = 0;
    /// The view has a use of its own for Menu, which a shortcut of the screen must leave to it.
    bool answersMenu = false;
};

using KeysMap = std::map<int, KeyConfig>;

/// The map that the key manager starts with: a sample of four views, and a contact registration form.
KeysMap defaultKeysMap();

} // namespace gamehall
