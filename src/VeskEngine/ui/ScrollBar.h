#pragma once

#include "VeskEngine/ui/Image.h"

namespace gamehall {

/// The thin bar that shows where a frame lies in its content. It sets its own length and its position along
/// the direction; the thickness is its owner's matter. It never shows while the content fits the frame.
class ScrollBar : public Image {
public:
    explicit ScrollBar(ScrollDirection direction = kVertical, double frameLength = 1, double viewLength = 1);

    /// An empty name gives the default picture.
    void setFile(const ImageSource& file) override;
    /// How long the bar takes to fade out, in milliseconds.
    void setInvisibleTime(std::optional<double> time = {});
    /// The length to which the bar shrinks at most while the content is beyond an end.
    void setSmallestLength(std::optional<double> length = {});

    /// Both hide the bar.
    void setFrameLength(double length);
    void setViewLength(double length);
    /// Both show the bar. The start is where its track begins.
    void setStartPos(double position);
    void setScrollPos(double offset);

    /// Shows the bar at once, or fades it out.
    void setVisible(bool visible) override;
    void setVisibleImmediately(bool visible);

    static void setDefaultImage(std::optional<ImageSource> file = {});
    static void setDefaultInvisibleTime(std::optional<double> time = {});
    static void setDefaultSmallestLength(std::optional<double> length = {});

private:
    bool isNeeded() const { return m_frameLength < m_viewLength; }
    void place();

    ScrollDirection m_direction;
    double m_frameLength;
    double m_viewLength;
    double m_scrollPos = 0;
    double m_startPos = 0;
    double m_invisibleTime = 0;
    double m_smallestLength = 0;
};

} // namespace gamehall
