// Where the jumps from the host's activity centre lead. The targets and descriptions are agreed with the
// centre.
#pragma once

#include "Rivulon/api/SceneEntry.h"
#include "Rivulon/ui/dialog/DialogEntry.h"

#include <optional>
#include <string_view>

namespace gamehall::ActivitySkipConfig {

struct Jump {
    std::string_view target;
    /// Empty in the target's default row. Under a game, "hall" means that the hall starts the game itself.
    std::string_view desc;
    /// A game or function id of ModleConfig.
    std::optional<int> modelId;
    /// With its data. A row with a scene opens it, whatever `modelId` says.
    std::optional<SceneConfig> scene;
    /// Shown over the scene.
    std::optional<DialogEntry<>> dialog{};
};

/// The row of the description, else the target's default row; nothing for an unknown target.
std::optional<Jump> find(std::string_view target, std::string_view desc);

namespace Activity {
inline constexpr std::string_view Questionnaire = "5017";
} // namespace Activity

} // namespace gamehall::ActivitySkipConfig
