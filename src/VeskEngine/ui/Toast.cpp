#include "VeskEngine/ui/Toast.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/TextView.h"
#include "VeskEngine/ui/WidgetDefaults.h"

namespace gamehall::ui {
namespace {

/// The background's margin on each side of the content.
constexpr Size kMargin{20, 10};
constexpr Insets kBackgroundGrid{25, 25, 0, 0};

constinit Global<Toast> g_Toast;

} // namespace

Toast& Toast::getInstance()
{
    return makeGlobal(g_Toast);
}

void Toast::releaseInstance()
{
    releaseGlobal(g_Toast);
}

void Toast::dtor()
{
    hidden();
    Object::dtor();
}

void Toast::showText(std::string text, TextOptions options)
{
    const WidgetDefaults& defaults = widgetDefaults();
    options.align = options.align.value_or(kAlignLeft);
    if (!options.fontName)
        options.fontName = defaults.toastFontName;
    if (!options.fontSize)
        options.fontSize = defaults.toastFontSize;
    if (!options.color)
        options.color = defaults.toastColor;
    showOnBackground(*create<Text>(std::move(text), options));
}

void Toast::showTextView(std::string text, const TextOptions& options)
{
    showOnBackground(*create<TextView>(std::move(text), options));
}

void Toast::registerView(const std::string& viewType, ViewFactory makeView)
{
    if (!viewType.empty() && makeView)
        m_typeMap[viewType] = std::move(makeView);
}

void Toast::showView(const std::string& viewType, const std::string& content)
{
    const auto found = m_typeMap.find(viewType);
    show(found == m_typeMap.end() ? nullptr : found->second(content));
}

void Toast::hidden()
{
    m_timer.reset();
    gamehall::destroy(m_view);
}

void Toast::showOnBackground(DrawingBase& content)
{
    auto* background = create<Image>(widgetDefaults().toastImage, ImageOptions{.grid = kBackgroundGrid});
    background->setDebugName("Toast|bg");
    const Size natural = background->getSize();
    const Size inner = content.getSize();
    background->setSize(std::max(inner.width + 2 * kMargin.width, natural.width),
        std::max(inner.height + 2 * kMargin.height, natural.height));
    background->addChild(&content);
    content.setAlign(kAlignCenter);
    show(background);
}

void Toast::show(DrawingBase* view)
{
    hidden();
    if (!view)
        return;
    m_view = view;
    view->addToRoot();
    view->setAlign(kAlignCenter);
    m_timer.emplace(kAnimNormal, 0, 1, widgetDefaults().toastDisplayTime.get());
    m_timer->setDebugName("toast|timer");
    m_timer->setEvent(handler(this, &Toast::hidden));
}

void Toast::setDefaultDisplayTime(std::optional<double> milliseconds)
{
    widgetDefaults().toastDisplayTime.set(milliseconds);
}

void Toast::setDefaultFontNameAndSize(std::optional<std::string> fontName, std::optional<double> fontSize)
{
    widgetDefaults().toastFontName = std::move(fontName);
    widgetDefaults().toastFontSize = fontSize;
}

void Toast::setDefaultColor(std::optional<Color> color)
{
    widgetDefaults().toastColor = color;
}

void Toast::setDefaultImage(const ImageSource& file)
{
    if (!file.empty())
        widgetDefaults().toastImage = file;
}

} // namespace gamehall::ui
