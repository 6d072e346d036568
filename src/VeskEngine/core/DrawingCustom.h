#pragma once

#include "VeskEngine/core/DrawingEmpty.h"

namespace gamehall {

class ResDoubleArray;
class ResPicture;
class ResUShortArray;

/// A mesh drawn from number arrays. It follows their setData() and does not own them.
class DrawingCustom : public DrawingEmpty {
public:
    struct Mesh {
        MeshKind renderType = kRenderTriangles;
        MeshData userDataType = kRenderDataDefault;
        /// x, y in pixels from the drawing's top left corner.
        const ResDoubleArray* vertices = nullptr;
        const ResUShortArray* indices = nullptr;
        const ResPicture* texture = nullptr;
        /// s, t from 0 to 1 across the whole texture, t downwards.
        const ResDoubleArray* texCoords = nullptr;
        /// r, g, b, a from 0 to 1, not premultiplied.
        const ResDoubleArray* colors = nullptr;
    };

    DrawingCustom() = default;
    explicit DrawingCustom(const Mesh& mesh) { setMesh(mesh); }

    /// Does nothing without vertices and indices.
    void setMesh(const Mesh& mesh);
    /// In pixels.
    void setLineWidth(double width);
};

} // namespace gamehall
