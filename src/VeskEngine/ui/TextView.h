#pragma once

#include "VeskEngine/ui/ScrollableNode.h"
#include "VeskEngine/ui/Text.h"

namespace gamehall {

/// Text of several lines, broken at the view's width, that scrolls when it is taller than the view. A width
/// or height of 0 fits the view to the text.
class TextView : public ScrollableNode {
public:
    explicit TextView(std::string text = {}, const TextOptions& options = {});

    /// What `changes` leaves out stays, the size too. So does the scroll offset.
    virtual void setText(std::string text, const TextOptions& changes = {});
    /// " " for an empty text.
    virtual std::string getText() const { return m_res.getText(); }
    const ResText& getRes() const { return m_res; }

    void setBold(bool bold) { setText(m_res.getText(), {.bold = bold}); }
    void setItalic(bool italic) { setText(m_res.getText(), {.italic = italic}); }
    void setShadow(const TextShadow& shadow) { setText(m_res.getText(), {.shadow = shadow}); }
    void setFontSize(double fontSize);
    void setTextAlign(Align align) { m_res.setTextAlign(align); }
    /// The colour of the font, not a tint.
    void setColor(Color color) override { m_res.setColor(color); }
    void setColor(int r, int g, int b) { setColor(Color{r, g, b}); }

    /// For a finger that comes up exactly where it went down.
    void setOnClick(ClickCallback callback) { m_onClick = std::move(callback); }
    /// A finger down and a release at another y scroll the text by the difference.
    virtual void onEventTouch(const TouchEvent& touch);

    /// The height of the whole text.
    double getViewLength() const override;

    static void setDefaultScrollBarWidth(std::optional<double> width = {});

protected:
    double defaultScrollBarWidth() const override;
    void onScroll(const ScrollReport& report) override;

private:
    void fitFrame(Size wanted);
    void onClick(const TouchEvent& touch);

    ResText m_res;
    Ref<DrawingImage> m_drawing;
    ClickCallback m_onClick;
    std::optional<Point> m_down;
};

} // namespace gamehall
