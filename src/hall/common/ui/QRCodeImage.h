#pragma once

#include "VeskEngine/ui/Image.h"
#include "wire/Json.h"

namespace gamehall {

/// Shows a default picture until the host has drawn the QR code of a text into a file.
class QRCodeImage : public Image {
public:
    /// `width` and `height` are asked of the host, 200 each when absent; they do not size the node.
    QRCodeImage(const ImageSource& defaultFile, std::string str, std::optional<int> width = {},
        std::optional<int> height = {}, const ImageOptions& param = {});

private:
    void produceQRImage(int width, int height);
    void onGetQRImageResponse(const Json& reply);

    std::string m_str;
    std::string m_fileName;
    std::string m_filePath;
};

} // namespace gamehall
