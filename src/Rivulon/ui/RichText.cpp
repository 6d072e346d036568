#include "Rivulon/ui/RichText.h"

#include "Rivulon/UICreater.h"
#include "VeskEngine/util/StringLib.h"
#include "platform/Log.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace gamehall {
namespace {

constexpr double kEndlessRow = 1'000'000;

// A server writes some of the content, so neither a count nor a length may keep the layout busy for long.
constexpr int kMaxBlanks = 256;
constexpr int kMaxBreaks = 100;
constexpr size_t kMaxCharacters = 4096;

double textWidth(const std::string& text, double fontSize)
{
    return ResText(text, {.fontName = kDefaultFontName, .fontSize = fontSize}).getSize().width;
}

bool staysInsideAssets(const ImageSource& image)
{
    const std::filesystem::path path = image.file;
    return !path.empty() && path.is_relative() && std::ranges::count(path, "..") == 0;
}

/// The code point of a character. For a malformed one it is some value, which only decides where rows break.
char32_t codePointOf(std::string_view character)
{
    constexpr unsigned kPayload = 0x3F;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(character[at]); };
    const size_t length = character.size();
    char32_t point = length == 1 ? byte(0) : byte(0) & (0x7FU >> length);
    for (size_t at = 1; at < length; ++at)
        point = point << 6 | (byte(at) & kPayload);
    return point;
}

/// Whether a row may end on either side of the character, as between any two characters of Chinese, which
/// puts no blanks between its words. Every other character but the blank belongs to a word.
bool breaksAnywhere(std::string_view character)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    // Chinese, Japanese and Korean with their punctuation, and the full-width forms.
    static constexpr Range kRanges[] = {{0x2E80, 0x9FFF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF}};
    const char32_t point = codePointOf(character);
    return std::ranges::any_of(
        kRanges, [point](Range range) { return point >= range.first && point <= range.last; });
}

bool isWordCharacter(std::string_view character)
{
    return character != " " && !breaksAnywhere(character);
}

/// `count`, or less when a break after that many characters would fall inside a word: then where it starts.
size_t beforeSplitWord(std::span<const std::string_view> characters, size_t count)
{
    if (isWordCharacter(characters[count])) {
        while (count > 0 && isWordCharacter(characters[count - 1]))
            --count;
    }
    return count;
}

/// Breaks elements into pieces, row by row.
class RowBreaker {
public:
    RowBreaker(double rowWidth, double fontSize)
        : m_rowWidth(rowWidth)
        , m_fontSize(fontSize)
    {
    }

    void add(RichElement element)
    {
        element.fontSize = element.fontSize.value_or(m_fontSize);
        switch (element.type) {
        case RichElement::Type::Br:
            if (element.count > 0)
                breakRow(std::min(element.count, kMaxBreaks));
            break;
        case RichElement::Type::Image:
            addImage(element);
            break;
        case RichElement::Type::Space:
            element.text.assign(std::clamp(element.count, 0, kMaxBlanks), ' ');
            [[fallthrough]];
        case RichElement::Type::Text:
            addText(std::move(element));
            break;
        }
    }

    std::vector<RichText::Piece> takePieces() { return std::move(m_pieces); }

private:
    void breakRow(int rows = 1)
    {
        m_row += rows;
        m_used = 0;
    }

    void addImage(const RichElement& element)
    {
        if (!staysInsideAssets(element.image) || m_charactersLeft == 0) {
            logInfo("rich text leaves out the picture '{}'", element.image.file);
            return;
        }
        --m_charactersLeft;
        const double width = ResImage(element.image).getSize().width;
        if (width > m_rowWidth - m_used)
            breakRow();
        m_pieces.push_back({element, m_row});
        m_used += width;
    }

    void addText(RichElement element)
    {
        const std::string text = std::exchange(element.text, {});
        const std::vector<std::string_view> characters = utf8Characters(text);
        const size_t total = std::min(characters.size(), m_charactersLeft);
        m_charactersLeft -= total;

        for (size_t done = 0; done < total;) {
            const auto prefix = [&](size_t count) {
                return std::string(characters[done].begin(), characters[done + count - 1].end());
            };
            size_t fitting = calculateWords(total - done, [&](size_t count) {
                return textWidth(prefix(count), *element.fontSize) <= m_rowWidth - m_used;
            });
            if (done + fitting < total) {
                // Only a word that is too long for a whole row is split.
                const size_t whole = beforeSplitWord(std::span(characters).subspan(done), fitting);
                fitting = whole > 0 || m_used > 0 ? whole : fitting;
            }
            if (fitting == 0 && m_used > 0) {
                breakRow();
                // The break stands for the blank between two words.
                if (element.type == RichElement::Type::Text && characters[done] == " ")
                    ++done;
                continue;
            }
            // A character that is wider than a whole row takes one for itself.
            const size_t count = std::max<size_t>(fitting, 1);
            element.text = prefix(count);
            m_pieces.push_back({element, m_row});
            m_used += textWidth(element.text, *element.fontSize);
            done += count;
        }
    }

    /// The largest count up to `total` that fits. Doubling first keeps the measured texts about a row long.
    static size_t calculateWords(size_t total, const std::function<bool(size_t)>& fits)
    {
        constexpr size_t kFirstGuess = 32;
        size_t fitting = 0;
        size_t tried = std::min(kFirstGuess, total);
        for (; fits(tried); tried = std::min(tried * 2, total)) {
            if (tried == total)
                return total;
            fitting = tried;
        }
        while (tried - fitting > 1) {
            const size_t middle = (fitting + tried) / 2;
            (fits(middle) ? fitting : tried) = middle;
        }
        return fitting;
    }

    double m_rowWidth;
    double m_fontSize;
    int m_row = 1;
    double m_used = 0;
    size_t m_charactersLeft = kMaxCharacters;
    std::vector<RichText::Piece> m_pieces;
};

DrawingBase* createRichNode(const RichElement& element, Point at)
{
    if (element.type == RichElement::Type::Image)
        return g_UICreater->createImage(element.image, at.x, at.y);
    return g_UICreater->createText(element.text, at.x, at.y, element.fontSize, element.color);
}

} // namespace

RichText::RichText(RichTextOptions options)
    : m_textParam(std::move(options))
{
    if (m_textParam.isSingleLine)
        m_textParam.rowWidth = kEndlessRow;
    m_textParam.rowHeight = m_textParam.rowHeight.value_or(m_textParam.fontSize);
    reloadData(m_textParam.str);
}

void RichText::reloadData(RichContent content)
{
    m_textParam.str = std::move(content);
    RowBreaker breaker(m_textParam.rowWidth, m_textParam.fontSize);
    for (const RichElement& element : m_textParam.str.elements)
        breaker.add(element);
    m_richChild = breaker.takePieces();
    loadContent();
}

void RichText::showRect()
{
    constexpr double kEdge = 2;
    add<Image>("ui/outline.png", ImageOptions{.grid = Insets{kEdge, kEdge, kEdge, kEdge}})
        ->setFillParent(true, true);
}

void RichText::loadContent()
{
    removeAllChildren();
    Point at;
    int row = 1;
    double rowHeight = 0;
    double contentHeight = 0;
    m_singleLineWidth = 0;
    for (Piece& piece : m_richChild) {
        if (piece.row != row) {
            at = {0, at.y + (piece.row - row) * (rowHeight + m_textParam.rowSpace)};
            row = piece.row;
            rowHeight = 0;
        }
        piece.node = createRichNode(piece.element, at);
        addChild(piece.node);
        const Size size = piece.node->getSize();
        at.x += size.width;
        rowHeight = std::max(rowHeight, size.height);
        contentHeight = at.y + size.height;
        m_singleLineWidth += size.width;
    }
    if (!m_textParam.isSingleLine)
        m_textParam.rowHeight = std::max(*m_textParam.rowHeight, contentHeight);
    setSize(m_textParam.isSingleLine ? m_singleLineWidth : m_textParam.rowWidth, m_textParam.rowHeight);
}

} // namespace gamehall
