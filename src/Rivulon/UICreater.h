#pragma once

#include "Rivulon/ui/RichText.h"
#include "Rivulon/ui/UrlImage.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Node.h"
#include "VeskEngine/ui/Text.h"

#include <optional>
#include <string>

namespace gamehall {

/// Makes the nodes that views build in code. Each is placed but has no parent yet; the caller adds it.
class UICreater {
public:
    UICreater();

    Node* createNode(double x = 0, double y = 0, double width = 0, double height = 0) const;

    /// Centred in its box. An absent size and colour give the text's defaults, 24 and black.
    Text* createText(std::string str, double x = 0, double y = 0, std::optional<double> fontSize = {},
        std::optional<Color> color = {}) const;
    /// With `params`, the text is aligned to the left unless they say otherwise.
    Text* createText(std::string str, double x, double y, std::optional<double> fontSize,
        std::optional<Color> color, TextOptions params) const;

    Image* createImage(
        const ImageSource& file, double x = 0, double y = 0, const ImageOptions& params = {}) const;
    Button* createButton(const ImageSource& normalFile, const ImageSource& disableFile = {}, double x = 0,
        double y = 0, const ImageOptions& params = {}) const;
    RichText* createRichText(RichTextOptions paramTab) const;
    UrlImage* createURLImage(
        const ImageSource& defaultFile, const std::string& url, const ImageOptions& params = {}) const;
};

inline constinit Global<UICreater> g_UICreater;

} // namespace gamehall
