// Resources are what the renderer draws or reads. Whatever was given a resource sees its later changes, and
// goes on showing its last state if the resource ends first.
#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gamehall {

namespace platform {
struct Picture;
}
class DrawingBase;

class ResBase {
public:
    ResBase(const ResBase&) = delete;
    ResBase& operator=(const ResBase&) = delete;
    virtual ~ResBase();

    ResId getID() const { return m_handle.id(); }
    void setDebugName(std::string name = {}) { m_handle.debugName = std::move(name); }

protected:
    ResBase();

private:
    platform::Handle<ResId> m_handle;
};

/// What an image drawing can show: a ResImage, a ResText or a ResCapture. Sizes are in layout units.
class ResPicture : public ResBase {
public:
    Size getSize() const;
    double getWidth() const { return getSize().width; }
    double getHeight() const { return getSize().height; }
    /// What the texture covers: the whole atlas when the picture is a frame of one. A file may hold only the
    /// part of a picture that is not clear.
    Rect getTextureRect() const;

    const std::shared_ptr<platform::Picture>& picture() const;

protected:
    ResPicture();
    void show(platform::Picture picture);
    /// The shared picture as it stands, which may not be made yet.
    const std::shared_ptr<platform::Picture>& unpreparedPicture() const { return m_picture; }

private:
    /// Makes the picture, for a resource that does so only when something first needs it.
    virtual void prepare() {}
    void ensurePrepared() const { const_cast<ResPicture*>(this)->prepare(); }

    std::shared_ptr<platform::Picture> m_picture;
};

/// A drawing as it looks at this moment, stretched over a texture of so many pixels.
class ResCapture : public ResPicture {
public:
    ResCapture(const DrawingBase& drawing, int width, int height);
};

/// Numbers for meshes, program parameters and index values.
class ResArray : public ResBase {
public:
    size_t size() const { return m_numbers->size(); }
    const std::vector<double>& getData() const { return *m_numbers; }
    std::shared_ptr<const std::vector<double>> numbers() const { return m_numbers; }

protected:
    explicit ResArray(std::vector<double> numbers);
    void replace(std::vector<double> numbers);

private:
    std::shared_ptr<std::vector<double>> m_numbers;
};

class ResDoubleArray : public ResArray {
public:
    explicit ResDoubleArray(std::vector<double> numbers = {})
        : ResArray(std::move(numbers))
    {
    }
    void setData(std::vector<double> numbers) { replace(std::move(numbers)); }
};

class ResIntArray : public ResArray {
public:
    explicit ResIntArray(const std::vector<int>& numbers = {});
    void setData(const std::vector<int>& numbers);
};

class ResUShortArray : public ResArray {
public:
    explicit ResUShortArray(const std::vector<uint16_t>& numbers = {});
    void setData(const std::vector<uint16_t>& numbers);
};

} // namespace gamehall
