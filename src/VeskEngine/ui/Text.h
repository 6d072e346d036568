#pragma once

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/ResText.h"
#include "VeskEngine/ui/Touch.h"

namespace gamehall {

/// The text, or one blank for an empty one, which keeps the height of a line.
std::string convert2SafeString(std::string text);

/// One line of text: `add<Text>("Lobby", TextOptions{.fontSize = 30, .color = kNoTint})`. The node has the
/// size of its box, which grows to hold the whole text. The text is laid out, and the node sized and placed,
/// only when something asks for its size or place, or before it is first drawn: a text that stays hidden
/// reads no font.
class Text : public DrawingImage {
public:
    explicit Text(std::string text = {}, const TextOptions& options = {});

    /// What `changes` leaves out stays, the box too: a shorter text is aligned in the present one.
    virtual void setText(std::string text, const TextOptions& changes = {});
    /// setText() with a box of 0 by 0, so that the node takes the size of the new text.
    void setTextToFit(std::string text) { setText(std::move(text), {.width = 0, .height = 0}); }
    /// " " for an empty text.
    virtual std::string getText() const { return m_res->getText(); }
    const ResText& getRes() const { return *m_res; }

    void setBold(bool bold) { setText(m_res->getText(), {.bold = bold}); }
    void setItalic(bool italic) { setText(m_res->getText(), {.italic = italic}); }
    void setShadow(const TextShadow& shadow) { setText(m_res->getText(), {.shadow = shadow}); }
    void setFontSize(double fontSize);
    void setTextAlign(Align align) { m_res->setTextAlign(align); }
    /// The colour of the font, not a tint.
    void setColor(Color color) override { m_res->setColor(color); }
    void setColor(int r, int g, int b) { setColor(Color{r, g, b}); }

    /// Enables the text and lets it take touches. A press changes the transparency that it has now.
    void setOnClick(ClickCallback callback);
    void setEnable(bool enable) { m_enable = enable; }
    bool getEnable() const { return m_enable; }

protected:
    virtual void onClick(const TouchEvent& touch);
    void reviseSize() override;
    void revisePos() override;
    void measure() override;
    bool isMeasured() const { return m_measured; }

    ClickCallback m_onClick;

private:
    friend class UnmeasuredTexts;

    explicit Text(std::unique_ptr<ResText> res);

    std::unique_ptr<ResText> m_res;
    bool m_measured = false;
    bool m_enable = true;
    double m_restingAlpha = 1;
};

} // namespace gamehall
