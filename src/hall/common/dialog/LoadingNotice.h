#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamehall {

class Text;

/// The loading text with its spinner, above everything. There is one at most. It belongs to no dialog, so
/// that it can stay without a flicker from the login's loading dialog to that of the hall's configuration.
class LoadingNotice : public Node {
public:
    /// The notice that is up, or null.
    static LoadingNotice* current();
    /// Shows the notice for a loading dialog that waits for `cmd`, until that dialog ends.
    static void showFor(Object& dialog, std::optional<int32_t> cmd);
    /// Turns a picture for as long as it lives.
    static void spin(DrawingBase& ring);

    /// With `closedBy`, only the dialog of that command takes the notice with it.
    explicit LoadingNotice(std::optional<int32_t> closedBy);

    void changeLoadingText(std::string text);

private:
    void onDialogEnd(std::optional<int32_t> cmd);

    std::optional<int32_t> m_closedBy;
    Ref<Text> m_text;
    Ref<DrawingBase> m_spinner;
    Timer m_handOver;
};

} // namespace gamehall
