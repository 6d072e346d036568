#pragma once

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/FrameAnimation.h"

namespace gamehall {

namespace platform {
struct Picture;
}
class ResPicture;

/// A drawing that shows one of its numbered pictures, stretched over its size or as a nine-grid.
class DrawingImage : public DrawingBase {
public:
    /// Takes the size of `res`, which becomes picture 0. The caller keeps the resource, or lets it go.
    explicit DrawingImage(const ResPicture& res, std::optional<Insets> grid9 = {});

    virtual void setImageIndex(int index);
    int getImageIndex() const;
    /// Replaces the picture of that index, if there is one.
    void addImage(const ResPicture& res, int index);
    void removeImage(int index);
    /// Leaves picture 0.
    void removeAllImage();
    AnimBase* addPropImageIndex(int sequence, AnimTiming timing, int start, int end);

    /// Replaces a running frame animation, and shows picture 0 until the first frame is due.
    void playAnimation(FrameAnimationOptions options);
    /// The image keeps the frame that it shows.
    void stopAnimation();

    /// Shows the part of the texture that `res` stands for.
    void setResRect(int index, const ResPicture& res);
    /// Shows another part of the texture, given in pixels of the 1x picture.
    void setResRectPlain(int index, Rect rect);
    /// Undoes setResRectPlain().
    void resetResRect(int index);
    /// The part of its texture that picture 0 stands for, and the size of that texture.
    Rect getResRect() const;
    /// As ResPicture::getTextureRect().
    Rect getTextureRect() const;

    bool isGrid9() const;
    void setGray(bool gray);

protected:
    /// Shows `picture` as picture 0 and has no size, for a subclass that sizes itself later.
    explicit DrawingImage(std::shared_ptr<platform::Picture> picture);

    void dtor() override;

private:
    std::unique_ptr<FrameAnimation> m_frameAnimation;
};

} // namespace gamehall
