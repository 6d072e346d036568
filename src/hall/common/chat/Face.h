#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

#include <optional>

namespace gamehall {

/// What is absent is chosen at random.
struct FaceData {
    /// From 1 to TFace::kCount; any other shows nothing.
    std::optional<int> index;
    /// The face's centre on the screen.
    std::optional<double> x;
    std::optional<double> y;
};

/// The layer of the animated chat faces, above the scenes and dialogs.
class TFace : public Node {
public:
    static constexpr int kCount = 15;

    /// Plays a face for two seconds.
    static void showFace(const FaceData& data);
    /// The picture that stands for a face in a list.
    static ImageSource still(int index);

    TFace();
};

} // namespace gamehall
