// What any screen may show without holding an object, and helpers for positions.
#pragma once

#include "hall/common/chat/Balloon.h"
#include "hall/common/chat/Face.h"
#include "hall/common/ui/Toast.h"
#include "hall/notice/Broadcast.h"

#include <optional>

namespace gamehall::UIUtil {

/// Shows the toast at once, in place of the one that is up: `showToast({.msg = "Saved"})`.
Toast* showToast(const ToastData& data);
/// Shows the toast when those before it have ended. Returns null while it has to wait.
Toast* showToast2(const ToastData& data);

inline constexpr auto showBroadcast = Broadcast::runBroadcast;
inline constexpr auto showBalloon = TBalloon::showBalloon;
inline constexpr auto showBalloonExt = TBalloon::showBalloonExt;
inline constexpr auto showFace = TFace::showFace;

/// The view's position plus those of its ancestors up to and including `parent`; nothing when that is no
/// ancestor. Throws for a view that is not aligned top left.
std::optional<Point> getRelativePos(const DrawingBase* view, const DrawingBase* parent);
/// The view's position as a point of the screen.
Point getAbsolutePos(const DrawingBase& view);
void setAbsolutePos(DrawingBase& view, Point position);

} // namespace gamehall::UIUtil
