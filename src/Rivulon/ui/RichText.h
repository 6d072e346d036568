#pragma once

#include "Rivulon/ui/RichContent.h"
#include "VeskEngine/ui/Node.h"

#include <vector>

namespace gamehall {

/// Lays coloured runs of text, blanks and pictures out in rows, breaking a run where a row is full: between
/// two words, or between any two characters of Chinese. Each piece is one child, and the pieces of a row
/// share its top edge.
class RichText : public Node {
public:
    /// One run of text or one picture, as it was placed.
    struct Piece {
        /// Its text is that of this piece alone.
        RichElement element;
        /// From 1.
        int row = 1;
        Ref<DrawingBase> node;
    };

    explicit RichText(RichTextOptions options);

    /// Destroys every child, and lays the content out with the settings that the rich text has.
    void reloadData(RichContent content);
    /// For debugging: outlines the node in red until the next layout.
    void showRect();

    /// The settings, with `rowHeight` raised to the height of the tallest content so far.
    const RichTextOptions& textParam() const { return m_textParam; }
    const std::vector<Piece>& richChild() const { return m_richChild; }
    /// The width of all pieces together.
    double singleLineWidth() const { return m_singleLineWidth; }

private:
    void loadContent();

    RichTextOptions m_textParam;
    std::vector<Piece> m_richChild;
    double m_singleLineWidth = 0;
};

} // namespace gamehall
