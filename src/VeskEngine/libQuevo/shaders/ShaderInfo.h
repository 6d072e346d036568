// What a drawing carries for the effect library: one effect record and one effect animation. Both go when the
// drawing is destroyed.
#pragma once

#include "VeskEngine/core/Timer.h"

#include <memory>
#include <optional>
#include <string>

namespace gamehall {

class DrawingBase;
class DrawingImage;

/// An effect derives its own record, whose members hold the resources that the effect needs.
struct ShaderInfo {
    virtual ~ShaderInfo() = default;
    /// Undoes what the effect did to the drawing besides selecting a program.
    virtual void cleanup(DrawingImage&) {}

    std::string name;
};

/// Replaces the record without running its cleanup(). The empty name only removes it.
void setShaderInfo(DrawingImage& drawing, std::string name, std::unique_ptr<ShaderInfo> info = nullptr);
ShaderInfo* getShaderInfo(const DrawingBase& drawing);
std::optional<std::string> getShaderName(const DrawingBase& drawing);

/// The record, when the drawing's effect is of that kind.
template <std::derived_from<ShaderInfo> Info>
Info* findShaderInfo(const DrawingBase& drawing)
{
    return dynamic_cast<Info*>(getShaderInfo(drawing));
}

bool hasEffect(const DrawingBase& drawing);
/// Makes the drawing plain again. One without an effect keeps the program that it has.
void removeEffect(DrawingImage& drawing);

/// Replaces the drawing's effect animation, which may do so from its own callback.
void addShaderAnim(DrawingImage& drawing, Timer anim);
void removeShaderAnim(const DrawingBase& drawing);

} // namespace gamehall
