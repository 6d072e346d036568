#pragma once

#include "VeskEngine/ui/TextView.h"

namespace gamehall {

/// A text view that its screen's key handler pages through, half a view at a time. It keeps its own count of
/// the position, so resetOffset() comes before a change of text.
class ScrollTextView : public TextView {
public:
    using TextView::TextView;

    void onKeyUp();
    void onKeyDown();
    bool isTop() const { return m_current <= 0; }
    /// True a little before the very end.
    bool isBottom() const;
    void toBottom();
    void resetOffset();

private:
    double pageHeight() const;
    void drag(double distance);

    double m_current = 0;
};

} // namespace gamehall
