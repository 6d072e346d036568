#pragma once

namespace gamehall {

struct Settings;

/// The start-up. Constructing it brings up every layer and shared singleton, in the order in which they need
/// each other; it keeps nothing itself.
class MainCtr {
public:
    explicit MainCtr(const Settings& settings);

    /// Runs the hall scene and has the host close its start screen.
    void run() const;
};

// The steps that the error screen's run needs as well.
void loadFramework(const Settings& settings, bool isScrError);
void loadLanguage();

} // namespace gamehall
