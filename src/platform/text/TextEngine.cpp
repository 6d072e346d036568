#include "platform/text/TextEngine.h"

#include "platform/render/Box.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace gamehall::platform {
namespace {

constexpr const char* kDefaultFamilies = "Inter,WenQuanYi Micro Hei,sans-serif";
constexpr size_t kMostBytesInLine = 2'048;
constexpr size_t kMostBytes = 16'384;
constexpr double kLargestFontPixels = 512;
constexpr double kLargestShadowPixels = 32;
constexpr double kLargestBoxPixels = 65'536;
constexpr int kLongestTextureSide = 8'192;
constexpr int kMostTexturePixels = 8 << 20;

using Layout = std::shared_ptr<PangoLayout>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Sizes come from layout files and servers, so they may be anything.
double limited(double value, double low, double high)
{
    return value >= low ? std::min(value, high) : low;
}

bool isLineBreak(gunichar code)
{
    return code == '\n' || code == '\r' || code == U'\u2028' || code == U'\u2029';
}

std::string displayable(std::string_view text, bool multiLines)
{
    const std::string cut(text.substr(0, multiLines ? kMostBytes : kMostBytesInLine));
    const std::unique_ptr<char, decltype(&g_free)> valid(
        g_utf8_make_valid(cut.data(), static_cast<gssize>(cut.size())), &g_free);
    std::string shown;
    for (const char* letter = valid.get(); *letter != 0; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        if (isLineBreak(code) ? multiLines : !g_unichar_iscntrl(code))
            shown.append(letter, static_cast<size_t>(g_unichar_to_utf8(code, nullptr)));
        else
            shown += ' ';
    }
    return shown;
}

/// Pango takes quadratic time over a word that it must break itself, so an endless one is cut into pieces.
std::string withBreakableWords(const std::string& text)
{
    constexpr int kLongestWord = 48;
    constexpr std::string_view kZeroWidthSpace = "\u200B";
    std::string result;
    int wordLength = 0;
    for (const char* letter = text.c_str(); *letter != 0; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        const bool afterSpace = !result.empty() && g_ascii_isspace(result.back());
        const bool startsWord = g_unichar_isalnum(code) && (afterSpace || g_unichar_iswide(code));
        wordLength = startsWord ? 1 : wordLength + 1;
        if (wordLength % kLongestWord == 0)
            result += kZeroWidthSpace;
        result.append(letter, static_cast<size_t>(g_utf8_next_char(letter) - letter));
    }
    return result;
}

void setFont(PangoLayout* layout, const TextStyle& style, double scale)
{
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_new(), &pango_font_description_free);
    const std::string families = style.fontName.empty()
        ? kDefaultFamilies
        : displayable(style.fontName, false) + "," + kDefaultFamilies;
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_absolute_size(
        font.get(), limited(style.fontSize * scale, 1, kLargestFontPixels) * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font.get());
}

void setWrapping(PangoLayout* layout, Align align, double width)
{
    const double share = horizontalShare(align);
    const PangoAlignment away = share == 1 ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
    pango_layout_set_alignment(layout, share == 0 ? PANGO_ALIGN_LEFT : away);
    if (width >= 1) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(width)) * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // A hyphen would read as part of a broken name or address.
        const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(
            pango_attr_list_new(), &pango_attr_list_unref);
        pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(layout, attributes.get());
    }
}

/// Averages each alpha value with its neighbours along `count` lines of `length` values.
void blurLines(uint8_t* alpha, int count, ptrdiff_t lineStep, int length, ptrdiff_t step, int reach)
{
    std::vector<int> sums(static_cast<size_t>(length) + 1);
    for (int line = 0; line < count; ++line, alpha += lineStep) {
        for (int i = 0; i < length; ++i)
            sums[i + 1] = sums[i] + alpha[i * step];
        for (int i = 0; i < length; ++i) {
            const int sum = sums[std::min(i + reach + 1, length)] - sums[std::max(i - reach, 0)];
            alpha[i * step] = static_cast<uint8_t>(sum / (2 * reach + 1));
        }
    }
}

/// Paints one laid-out text. Lengths are in pixels, measured from the layout's origin.
struct Painter {
    static constexpr int kBlurPasses = 2;

    struct Shadow {
        int reach = 0;
        int dx = 0;
        int dy = 0;
        Color color;
    };

    Bitmap operator()() const;
    void paintShadow(cairo_t* canvas) const;
    void show(cairo_t* canvas, Color ink, int dx, int dy) const;

    Layout layout;
    Color color;
    std::optional<Shadow> shadow;
    Box area;
};

void setSource(cairo_t* canvas, Color color)
{
    cairo_set_source_rgb(canvas, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void Painter::show(cairo_t* canvas, Color ink, int dx, int dy) const
{
    setSource(canvas, ink);
    cairo_move_to(canvas, dx - area.left, dy - area.top);
    pango_cairo_show_layout(canvas, layout.get());
}

void Painter::paintShadow(cairo_t* canvas) const
{
    const Surface mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, area.width(), area.height()), &cairo_surface_destroy);
    show(Canvas(cairo_create(mask.get()), &cairo_destroy).get(), {}, shadow->dx, shadow->dy);
    cairo_surface_flush(mask.get());
    uint8_t* alpha = cairo_image_surface_get_data(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    for (int pass = 0; alpha && shadow->reach > 0 && pass < kBlurPasses; ++pass) {
        blurLines(alpha, area.height(), stride, area.width(), 1, shadow->reach);
        blurLines(alpha, area.width(), 1, area.height(), stride, shadow->reach);
    }
    cairo_surface_mark_dirty(mask.get());
    setSource(canvas, shadow->color);
    cairo_mask_surface(canvas, mask.get(), 0, 0);
}

Bitmap Painter::operator()() const
{
    Bitmap bitmap(area.width(), area.height());
    {
        const Surface surface(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                bitmap.width * static_cast<int>(sizeof(Pixel))),
            &cairo_surface_destroy);
        const Canvas canvas(cairo_create(surface.get()), &cairo_destroy);
        if (shadow)
            paintShadow(canvas.get());
        show(canvas.get(), color, 0, 0);
    }
    return bitmap;
}

std::optional<Painter::Shadow> shadowOf(const TextStyle& style, double scale)
{
    if (!style.shadow || style.shadow->radius < 0)
        return std::nullopt;
    const auto pixels = [&](double length) {
        return static_cast<int>(
            std::lround(limited(length * scale, -kLargestShadowPixels, kLargestShadowPixels)));
    };
    const auto& [radius, dx, dy, color] = *style.shadow;
    return Painter::Shadow{pixels(radius / Painter::kBlurPasses), pixels(dx), pixels(dy), color};
}

/// The ink with its shadow, and a clear border so that a scaled text has smooth edges.
Box paintedArea(const PangoRectangle& ink, const std::optional<Painter::Shadow>& shadow)
{
    const auto around = [&](int border, int dx, int dy) {
        return Box{ink.x + dx - border, ink.y + dy - border, ink.x + ink.width + dx + border,
            ink.y + ink.height + dy + border};
    };
    Box area = around(1, 0, 0);
    if (shadow)
        area = area.united(around(shadow->reach * Painter::kBlurPasses + 1, shadow->dx, shadow->dy));
    area.right = area.left + std::min(area.width(), kLongestTextureSide);
    area.bottom =
        area.top + std::min({area.height(), kLongestTextureSide, kMostTexturePixels / area.width()});
    return area;
}

} // namespace

struct TextEngine::Fonts {
    Fonts()
    {
        // Grey and hinted only upwards: the same on every machine, and right on a see-through texture.
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), &cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    std::unique_ptr<PangoContext, decltype(&g_object_unref)> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default()), &g_object_unref};
};

TextEngine::TextEngine() = default;
TextEngine::~TextEngine() = default;

void TextEngine::startFindingFonts()
{
    // The thread's font map, which the first text takes too, starts reading the configuration when made.
    pango_cairo_font_map_get_default();
}

Picture TextEngine::set(std::string_view text, const TextStyle& style, double layoutScale)
{
    if (!m_fonts)
        m_fonts = std::make_unique<Fonts>();
    const double largestBox = kLargestBoxPixels / layoutScale;
    const Size box{limited(style.box.width, 0, largestBox), limited(style.box.height, 0, largestBox)};
    const std::string shown = displayable(text, style.multiLines);
    const Layout layout(pango_layout_new(m_fonts->context.get()), &g_object_unref);
    setFont(layout.get(), style, layoutScale);
    pango_layout_set_auto_dir(layout.get(), FALSE);
    if (style.multiLines)
        setWrapping(layout.get(), style.align, box.width * layoutScale);
    pango_layout_set_text(layout.get(), (style.multiLines ? withBreakableWords(shown) : shown).c_str(), -1);

    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
    const Size needed{lines.width / layoutScale, lines.height / layoutScale};
    // A wrapped text keeps its width, or setting it again and again in its own box would make it creep.
    const bool wrapped = pango_layout_get_width(layout.get()) > 0;
    const Size size{
        wrapped ? box.width : std::max(box.width, needed.width), std::max(box.height, needed.height)};
    Picture picture{.frame = {0, 0, size.width, size.height}, .text = shown};
    if (ink.width <= 0 || ink.height <= 0)
        return picture;

    const auto shadow = shadowOf(style, layoutScale);
    const Box area = paintedArea(ink, shadow);
    picture.extent = {
        (size.width - needed.width) * horizontalShare(style.align) + (area.left - lines.x) / layoutScale,
        (size.height - needed.height) * verticalShare(style.align) + (area.top - lines.y) / layoutScale,
        area.width() / layoutScale,
        area.height() / layoutScale,
    };
    picture.texture = std::make_shared<Texture>(
        Texture{area.width(), area.height(), Painter{layout, style.color, shadow, area}});
    return picture;
}

} // namespace gamehall::platform
