// Mirroring, greying, colour transforms, meshes, masks and blending, all carried onto the renderer's
// programs and their parameters.
#pragma once

#include "VeskEngine/core/Constants.h"

#include <array>
#include <string>

namespace gamehall {

class DrawingBase;
class ResArray;
class ResDoubleArray;
class ResPicture;
class ResUShortArray;

/// The empty name takes the program away, with all that was bound to it. False, and no change, for a name
/// that is not registered. An image drawing is a quad whatever the primitive.
bool drawing_set_program(
    DrawingBase& drawing, const std::string& name, Primitive primitive = Primitive::Triangles);
/// Binds a uniform, an attribute or the indices. The drawing follows later setData() calls.
void drawing_set_program_data(DrawingBase& drawing, const std::string& parameter, const ResArray& numbers);
void drawing_set_program_data(DrawingBase& drawing, const std::string& parameter, const ResPicture& texture);

/// A flag above 0 is on, as in the older calls; 0 or below is off.
bool drawing_set_mirror(DrawingBase& drawing, int mirrorX, int mirrorY);
bool drawing_set_gray(DrawingBase& drawing, int gray);

struct ColorTransform {
    /// Multipliers from 0 to 1.
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
    /// From 0 to 255, but offsetA from 0 to 1.
    double offsetR = 0;
    double offsetG = 0;
    double offsetB = 0;
    double offsetA = 0;
};
void drawing_set_color_transform(DrawingBase& drawing, bool enable, const ColorTransform& transform = {});

void drawing_set_node_renderable(DrawingBase& drawing, MeshKind kind, MeshData data);
void drawing_set_node_vertex(
    DrawingBase& drawing, const ResDoubleArray& vertices, const ResUShortArray& indices);
void drawing_set_node_texture(
    DrawingBase& drawing, const ResPicture& texture, const ResDoubleArray& coordinates);
void drawing_set_node_colors(DrawingBase& drawing, const ResDoubleArray& colors);

/// Counts for this drawing alone, not for its children.
void drawing_set_blend_mode(DrawingBase& drawing, BlendSrc source, BlendDst destination);

/// Shows the drawing's subtree only where `mask` would put pixels. The mask itself is not shown meanwhile.
/// Null takes the mask away.
void drawing_set_mask(DrawingBase& drawing, DrawingBase* mask);
/// Replaces the drawing's position and transforming properties by a column-major matrix, in pixels.
void drawing_set_matrix(DrawingBase& drawing, const std::array<double, 16>& matrix);

/// The renderer supports neither; each call logs a line.
void drawing_set_clip_res();
void drawing_set_touch_continue();

} // namespace gamehall
