// The objects that a timeline places: sprites, and named nodes.
#pragma once

#include "VeskEngine/swfTween/SwfInfo.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// What the two have in common: a character, a matrix, and a mask cut from the timeline's sheet.
class SwfObject {
public:
    using Sheet = std::shared_ptr<const SpriteSheet>;

    int getCharacter() const { return m_character; }
    void setMatrix(const SwfMatrix& matrix);
    /// The mask becomes a sibling, and takes effect once it has been given a matrix.
    void setMask(const std::string& imagePath, const std::string& maskImageName,
        const std::optional<SwfMatrix>& matrix);
    void removeMask();

protected:
    SwfObject(DrawingBase& drawing, int character, Sheet sheet);
    ~SwfObject() = default;

    int m_character;
    Sheet m_sheet;

private:
    DrawingBase& m_drawing;
    Ref<Image> m_maskImage;
    std::string m_maskImageName;
    std::optional<SwfMatrix> m_maskMatrix;
};

class SwfSprite : public Image, public SwfObject {
public:
    /// Throws std::logic_error without a sheet.
    SwfSprite(int character, const std::string& imagePath, const std::string& imageName, const Sheet& sheet);

    /// Also takes the size of the new picture.
    void changeImg(int character, const std::string& imagePath, const std::string& imageName);

protected:
    void dtor() override;
};

class SwfNode : public Node, public SwfObject {
public:
    /// Without a sheet it cannot be masked.
    explicit SwfNode(int character, Sheet sheet = nullptr);

protected:
    void dtor() override;
};

} // namespace gamehall
