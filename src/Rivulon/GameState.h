#pragma once

#include "VeskEngine/core/Callback.h"
#include "wire/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace gamehall {

/// Keeps one list or object in one file of the user folder, read and written whole. With a key the file is
/// signed, so that a change made outside the program is noticed.
class GameState {
public:
    enum Error {
        ERROR_INVALID_FILE_CONTENTS = -1,
        ERROR_HASH_MISS_MATCH = -2,
        ERROR_STATE_FILE_NOT_FOUND = -3
    };

    /// What the listener hears of each step.
    struct Event {
        enum class Name { Init, Load, Save };

        Name name = Name::Init;
        std::filesystem::path filename;
        /// Null at Init and after an error.
        Json values;
        /// Whether the file is, or will be, in the signed form.
        bool encode = false;
        /// The time of a successful load, in seconds since 1970.
        int64_t time = 0;
        std::optional<Error> errorCode;
    };
    /// Its answer is the result of load(), or what save() writes.
    using Listener = Callback<Json(const Event&)>;

    /// A listener that passes the values on unchanged, and logs an error.
    static Json passThrough(const Event& event);

    /// False, and nothing is stored, without a listener. The key is a setting: none is built in.
    bool init(
        Listener listener, std::optional<std::string> fileName = {}, std::optional<std::string> key = {});
    /// Reads what was saved last, also while it is still being written.
    Json load() const;
    /// Written as the records are, behind the frames and in turn with them: true once the text is handed
    /// over, and a write that fails is logged.
    bool save(const Json& values) const;
    std::filesystem::path getGameStatePath() const;

private:
    std::string m_stateFilename = "state.txt";
    Listener m_eventListener;
};

} // namespace gamehall
