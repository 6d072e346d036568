#include "VeskEngine/swfTween/SwfObject.h"

#include "VeskEngine/swfTween/DrawingEx2.h"

#include <stdexcept>

namespace gamehall {
namespace {

/// A frame that the sheet lacks is treated like any missing picture.
ImageSource frameOf(const SwfObject::Sheet& sheet, const std::string& name)
{
    if (!sheet)
        throw std::logic_error("a timeline needs a sprite sheet to show " + name);
    const auto frame = sheet->find(name);
    return frame == sheet->end() ? ImageSource("#" + name) : ImageSource(frame->second);
}

} // namespace

SwfObject::SwfObject(DrawingBase& drawing, int character, Sheet sheet)
    : m_character(character)
    , m_sheet(std::move(sheet))
    , m_drawing(drawing)
{
}

void SwfObject::setMatrix(const SwfMatrix& matrix)
{
    setForcedMatrix(m_drawing, matrix);
}

void SwfObject::setMask(
    const std::string& imagePath, const std::string& maskImageName, const std::optional<SwfMatrix>& matrix)
{
    if (!m_sheet)
        return;
    if (!m_maskImage || maskImageName != m_maskImageName) {
        removeMask();
        m_maskImageName = maskImageName;
        m_maskImage = create<Image>(frameOf(m_sheet, imagePath + maskImageName));
        // It masks all the same, and is not seen as a picture while it waits for its matrix.
        m_maskImage->setVisible(false);
        m_maskImage->addTo(m_drawing.getParent());
    }
    if (m_maskImage && matrix && matrix != m_maskMatrix) {
        setForcedMatrix(*m_maskImage, *matrix);
        setMaskDrawing(m_drawing, *m_maskImage);
        m_maskMatrix = matrix;
    }
}

void SwfObject::removeMask()
{
    if (m_maskImage) {
        delMaskDrawing(m_drawing, *m_maskImage);
        m_maskImage->destroy();
    }
    m_maskImageName.clear();
    m_maskMatrix.reset();
}

SwfSprite::SwfSprite(
    int character, const std::string& imagePath, const std::string& imageName, const Sheet& sheet)
    : Image(frameOf(sheet, imagePath + imageName))
    , SwfObject(*this, character, sheet)
{
}

void SwfSprite::changeImg(int character, const std::string& imagePath, const std::string& imageName)
{
    m_character = character;
    setFile(frameOf(m_sheet, imagePath + imageName));
    setSize(getRes().getSize());
}

void SwfSprite::dtor()
{
    removeMask();
    Image::dtor();
}

SwfNode::SwfNode(int character, Sheet sheet)
    : SwfObject(*this, character, std::move(sheet))
{
}

void SwfNode::dtor()
{
    removeMask();
    Node::dtor();
}

} // namespace gamehall
