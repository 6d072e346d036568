// The 27 kinds of clip. One row says what the editor calls a kind, which fields it has and what it does to a
// node.
#pragma once

#include "VeskEngine/core/DrawingBase.h"

#include <span>

namespace gamehall {

/// The parameters of all kinds, named as in a table. A kind reads only those of its fields.
struct ClipValues {
    using Value = std::optional<double>;

    Value startValue, endValue, controlValue;
    Value startValueX, endValueX, controlValueX, timesX, jumpX;
    Value startValueY, endValueY, controlValueY, timesY, jumpY;
    Value startValueRed, endValueRed, startValueGreen, endValueGreen, startValueBlue, endValueBlue;
    Value centerType, centerX, centerY;
    Value center, axis, axisX, axisY, startAngle, endAngle;
    Value num, iterator;
    Value transparency, colorR, colorG, colorB, angleValue, valueX, valueY, tranX, tranY, posX, posY;
};

struct ClipField {
    /// In the editor's XML, and in a table.
    const char* attribute = nullptr;
    const char* name = nullptr;
    ClipValues::Value ClipValues::*member = nullptr;
};

/// All that a kind needs to act.
struct ClipSetup : ClipValues {
    /// The property slot on the node.
    int sequence = 0;
    AnimMode animType = kAnimNormal;
    double duration = 0;
    std::string easeType;

    /// The clip has waited out its delay by the time its values are made.
    AnimTiming timing() const { return {animType, duration}; }
};

enum class ClipFamily {
    /// Attaches an animated property.
    Timed,
    /// Changes the node's own state, for good.
    Solid,
    /// Attaches a fixed property.
    IncSolid,
};

struct AtomAnimKind {
    /// By the editor's tag, such as "Alpha", and by the name in a table, "AtomAnimAlpha". Null when unknown.
    static const AtomAnimKind* findByTag(std::string_view tag);
    static const AtomAnimKind* findByType(std::string_view type);

    std::string type() const;
    std::vector<ClipField> fields() const;

    std::string_view tag;
    ClipFamily family = ClipFamily::Timed;
    std::array<std::span<const ClipField>, 2> fieldGroups;
    /// A timed kind gives its animated values, beginning with the one that reports. Without the parameters
    /// that it needs, a kind does nothing.
    PropAnims (*apply)(DrawingBase& node, const ClipSetup& clip) = nullptr;
};

} // namespace gamehall
