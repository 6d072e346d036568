#pragma once

#include "platform/render/Program.h"

#include <array>
#include <span>

namespace gamehall::platform {

/// A compiled program. Sources that do not compile are logged and leave it unusable.
class GlProgram {
public:
    /// Every program finds the fields of a Vertex at these places.
    enum Attribute : unsigned { kPosition, kTexCoord, kColor };

    explicit GlProgram(const ProgramDefinition& definition);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    bool isUsable() const { return m_name != 0; }
    /// Selects the program, with the matrix that takes pixels to clip space.
    void use(const std::array<float, 16>& projection);

    /// Of the parameter at that place in the definition; negative when the sources have no use for it.
    int location(size_t parameter) const { return m_locations[parameter]; }
    /// Missing numbers count as 0.
    static void setUniform(int location, ProgramDataSize size, std::span<const float> numbers);

private:
    unsigned m_name = 0;
    int m_matrixLocation = -1;
    std::array<float, 16> m_projection{};
    std::vector<int> m_locations;
};

} // namespace gamehall::platform
