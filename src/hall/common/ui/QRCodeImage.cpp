#include "hall/common/ui/QRCodeImage.h"

#include "Rivulon/ImageCacheManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/System.h"
#include "hall/common/native/NativeCMD.h"
#include "platform/Log.h"

namespace gamehall {
namespace {

constexpr int kDefaultSide = 200;

} // namespace

QRCodeImage::QRCodeImage(const ImageSource& defaultFile, std::string str, std::optional<int> width,
    std::optional<int> height, const ImageOptions& param)
    : Image(defaultFile, param)
    , m_str(std::move(str))
    , m_fileName(ImageCacheManager::fileNameOf(m_str))
    , m_filePath(g_ImageCacheManager->prepareFolder() + m_fileName)
{
    events().registerListener(
        NativeCMD::J2L::OnCreateQRImageResponse, this, &QRCodeImage::onGetQRImageResponse);
    produceQRImage(width.value_or(kDefaultSide), height.value_or(kDefaultSide));
}

void QRCodeImage::produceQRImage(int width, int height)
{
    if (m_str.empty()) {
        logInfo("url为空");
        return;
    }
    scrj::callNative(NativeCMD::L2J::CreateQRImage,
        {{"str", m_str}, {"width", width}, {"height", height}, {"fileName", m_fileName},
            {"filePath", m_filePath}});
}

void QRCodeImage::onGetQRImageResponse(const Json& reply)
{
    if (optstring(field(reply, "str")) == m_str && checkbool(field(reply, "result"))
        && System::getFileSize(m_filePath) >= 0)
        setFile(m_fileName);
}

} // namespace gamehall
