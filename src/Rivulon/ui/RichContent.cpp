#include "Rivulon/ui/RichContent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace gamehall {
namespace {

constexpr double kMaxCount = 10'000;
constexpr double kMaxFontSize = 200;
constexpr double kMaxLength = 10'000;
constexpr int kMaxChannel = 255;
constexpr size_t kNone = std::string_view::npos;

/// Gives the element its type, and the field that its text stands for under that type.
void setContent(RichElement& element, std::string_view type, std::string text)
{
    if (type == "br" || type == "space") {
        element.type = type == "br" ? RichElement::Type::Br : RichElement::Type::Space;
        element.count = static_cast<int>(std::clamp(std::floor(checknumber(text)), 0.0, kMaxCount));
    } else if (type == "image") {
        element.type = RichElement::Type::Image;
        element.image = std::move(text);
    } else {
        element.text = std::move(text);
    }
}

struct Head {
    std::string_view inside;
    size_t start = 0;
    size_t end = 0;
};

/// The outermost bracketed spans, in the order of the text.
std::vector<Head> findSpans(std::string_view text)
{
    std::vector<Head> spans;
    std::vector<size_t> open;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '[') {
            open.push_back(at);
        } else if (text[at] == ']' && !open.empty()) {
            const size_t start = open.back();
            open.pop_back();
            while (!spans.empty() && spans.back().start > start)
                spans.pop_back();
            spans.push_back({text.substr(start + 1, at - start - 1), start, at + 1});
        }
    }
    return spans;
}

/// Returns the tag name, which is the key of the first attribute; nothing when the head has none.
std::optional<std::string> readAttributes(std::string_view inside, RichElement& element)
{
    std::optional<std::string> tagName;
    while (!inside.empty()) {
        const std::string_view attribute = inside.substr(0, inside.find(' '));
        inside.remove_prefix(std::min(attribute.size() + 1, inside.size()));
        const size_t equals = attribute.find('=');
        if (equals == kNone)
            continue;
        const std::string key(attribute.substr(0, equals));
        if (key == "color")
            element.color = getTextColor(attribute.substr(equals + 1));
        else
            element.attributes[key] = attribute.substr(equals + 1);
        if (!tagName)
            tagName = key;
    }
    return tagName;
}

std::vector<RichElement> parseString(std::string_view text)
{
    std::vector<Head> heads = findSpans(text);
    std::erase_if(heads, [](const Head& head) { return head.inside.starts_with('/'); });
    if (heads.empty())
        return {{.text = std::string(text)}};

    std::vector<RichElement> elements;
    size_t done = 0;
    for (const Head& head : heads) {
        // Brackets inside an element's text are part of that text.
        if (head.start < done)
            continue;
        RichElement element;
        const std::optional<std::string> tagName = readAttributes(head.inside, element);
        if (!tagName)
            continue;
        // Without its closing tag, an element runs to the end of the text.
        done = std::min(text.find("[/" + *tagName + "]", head.end), text.size());
        const auto type = element.attributes.extract("type");
        setContent(element, type ? type.mapped() : "", std::string(text.substr(head.end, done - head.end)));
        elements.push_back(std::move(element));
    }
    return elements;
}

std::optional<double> boundedNumber(const Json& value, double least, double most)
{
    const std::optional<double> number = optnumber(value);
    return number ? std::optional(std::clamp(*number, least, most)) : std::nullopt;
}

/// A colour is a list of three numbers, or an object that names them.
int channelOf(const Json& color, size_t place, std::string_view name)
{
    const Json& value = color.is_array() && place < color.size() ? color[place] : field(color, name);
    return std::clamp(checkint(value), 0, kMaxChannel);
}

RichElement elementFromJson(const Json& record)
{
    RichElement element{.fontSize = boundedNumber(field(record, "fontSize"), 1, kMaxFontSize)};
    if (const Json& color = field(record, "color"); color.is_structured())
        element.color = {channelOf(color, 0, "r"), channelOf(color, 1, "g"), channelOf(color, 2, "b")};
    setContent(element, checkstring(field(record, "type")), checkstring(field(record, "text")));
    return element;
}

RichContent contentFromJson(const Json& content)
{
    if (content.is_string())
        return content.get_ref<const std::string&>();
    std::vector<RichElement> elements;
    if (content.is_array())
        std::ranges::transform(content, std::back_inserter(elements), elementFromJson);
    return elements;
}

} // namespace

RichContent::RichContent(std::string_view tagged)
    : elements(parseString(tagged))
{
}

RichContent::RichContent(const std::string& tagged)
    : RichContent(std::string_view(tagged))
{
}

RichContent::RichContent(const char* tagged)
    : RichContent(std::string_view(tagged))
{
}

RichContent::RichContent(std::vector<RichElement> list)
    : elements(std::move(list))
{
}

RichContent::RichContent(std::initializer_list<RichElement> list)
    : elements(list)
{
}

RichTextOptions RichTextOptions::fromJson(const Json& settings)
{
    RichTextOptions options;
    if (const Json& content = field(settings, "str"); !content.is_null())
        options.str = contentFromJson(content);
    options.fontSize = boundedNumber(field(settings, "fontSize"), 1, kMaxFontSize).value_or(options.fontSize);
    options.rowWidth = boundedNumber(field(settings, "rowWidth"), 0, kMaxLength).value_or(options.rowWidth);
    options.rowHeight = boundedNumber(field(settings, "rowHeight"), 0, kMaxLength);
    options.rowSpace = boundedNumber(field(settings, "rowSpace"), -kMaxLength, kMaxLength).value_or(0);
    options.isSingleLine = field(settings, "isSingleLine") == true;
    return options;
}

Color getTextColor(std::string_view value)
{
    const auto takeLastPair = [&value] {
        const std::string_view pair = value.substr(value.size() - std::min<size_t>(value.size(), 2));
        value.remove_suffix(pair.size());
        unsigned channel = 0;
        const char* end = pair.data() + pair.size();
        return std::from_chars(pair.data(), end, channel, 16).ptr == end ? static_cast<int>(channel) : 0;
    };
    Color color;
    color.b = takeLastPair();
    color.g = takeLastPair();
    color.r = takeLastPair();
    return color;
}

} // namespace gamehall
