#pragma once

#include "VeskEngine/ui/Node.h"

#include <string>

namespace gamehall {

/// The screen that follows an error that ended a run. It reports the error to the host, and Enter starts the
/// program afresh. Only testers are shown the error's text.
class TVErrorView : public Node {
public:
    TVErrorView();

private:
    void showDetails(const std::string& error);
    void onKeyDown(int code);
    void onEnterClick();
};

} // namespace gamehall
