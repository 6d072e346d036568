#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"

namespace gamehall {

class Text;

struct VoiceConnectionData {
    /// False while the pad is still connecting.
    bool connectFlag = true;
};

/// The notice that a voice pad has connected. It closes by itself.
class VoiceConnectionDialog : public TVDialogBase {
public:
    explicit VoiceConnectionDialog(const VoiceConnectionData& data);

    void refreshUI(const VoiceConnectionData& data);

private:
    Ref<Text> m_connectText;
};

} // namespace gamehall
