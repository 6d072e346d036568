#pragma once

#include <optional>
#include <string>

namespace gamehall {

/// What the settlement dialog says and does after a win, a draw and a loss.
struct GameAccountConfig {
    /// An absent field leaves its part of the dialog as it is.
    struct Entry {
        std::optional<std::string> tipTxt;
        std::optional<std::string> butTxt;
        /// "1" leads to the sending of red packets; any other makes a plain OK button.
        std::optional<std::string> butType;
    };

    Entry gt;
    Entry eq;
    Entry lt;
};

} // namespace gamehall
