#pragma once

#include "Rivulon/api/GameScene.h"
#include "wire/Json.h"

#include <vector>

namespace gamehall {

struct FocusParam;

/// A hidden screen for testers. It shows what build this is, and switches the server environment or the debug
/// level for the next start, which it brings about through the error screen.
class AppInfoScene : public GameScene {
public:
    AppInfoScene();

    KeyAnswer onKeyDown(int key, int action) override;

private:
    void addButtons();
    void onKeyHandlerEvent(const FocusParam& param);

    /// What each button saves; its label is the member "text".
    std::vector<Json> m_choices;
};

} // namespace gamehall
