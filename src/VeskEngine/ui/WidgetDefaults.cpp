#include "VeskEngine/ui/WidgetDefaults.h"

#include "VeskEngine/core/Runtime.h"

namespace gamehall {
namespace {

constinit Global<WidgetDefaults> g_WidgetDefaults;

} // namespace

WidgetDefaults& widgetDefaults()
{
    return makeGlobal(g_WidgetDefaults);
}

} // namespace gamehall
