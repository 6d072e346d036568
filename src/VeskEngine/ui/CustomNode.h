#pragma once

#include "VeskEngine/core/DrawingCustom.h"
#include "VeskEngine/core/ResImage.h"

namespace gamehall {

/// A mesh made from plain lists of numbers. It owns the resources that it draws. Without vertices or indices
/// it is an empty node.
class CustomNode : public DrawingCustom {
public:
    /// The lists are those of DrawingCustom::Mesh.
    struct Options {
        MeshKind renderType = kRenderTriangles;
        MeshData userDataType = kRenderDataDefault;
        std::vector<double> vertices;
        std::vector<uint16_t> indices;
        ImageSource textureFile;
        std::vector<double> textureCoords;
        std::vector<double> colorArray;
    };

    explicit CustomNode(const Options& options);

private:
    std::unique_ptr<ResDoubleArray> m_vertexRes;
    std::unique_ptr<ResUShortArray> m_indexRes;
    std::unique_ptr<ResImage> m_texRes;
    std::unique_ptr<ResDoubleArray> m_texCoordRes;
    std::unique_ptr<ResDoubleArray> m_colorRes;
};

} // namespace gamehall
