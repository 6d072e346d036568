#include "VeskEngine/atomAnim/AtomAnimTableCreater.h"

#include "VeskEngine/atomAnim/AtomAnimKinds.h"
#include "VeskEngine/atomAnim/AtomAnimTable.h"
#include "VeskEngine/atomAnim/AtomAnimUtils.h"
#include "VeskEngine/util/StringLib.h"
#include "platform/Log.h"
#include "platform/storage/FileIo.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace gamehall {
namespace {

using Element = pugi::xml_node;
using Words = std::array<std::string_view, 3>;

/// In the order of their numbers.
constexpr Words kAnimTypes{"Normal", "Repeat", "Loop"};
constexpr Words kCenterTypes{"Origin", "NodeCenter", "CustomCenter"};

/// The root and a node's frames take up the rest of what a table may hold.
constexpr int kDeepestNode = AtomAnimTable::kDeepestNesting - 3;

struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<Element> childElements(Element parent)
{
    std::vector<Element> elements(parent.begin(), parent.end());
    std::erase_if(elements, [](Element child) { return child.type() != pugi::node_element; });
    return elements;
}

Element firstElement(Element parent)
{
    return parent.find_child([](Element child) { return child.type() == pugi::node_element; });
}

std::string_view attributeOf(Element element, const char* attribute)
{
    return element.attribute(attribute).value();
}

std::string upperCase(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return upper;
}

/// Decimal, or hexadecimal behind "0x".
std::optional<double> toNumber(std::string_view text)
{
    std::string digits = upperCase(trim(text));
    const double sign = digits.starts_with('-') ? -1 : 1;
    if (digits.starts_with('-') || digits.starts_with('+'))
        digits.erase(0, 1);
    const bool hexadecimal = digits.starts_with("0X");
    digits.erase(0, hexadecimal ? 2 : 0);

    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto read = std::from_chars(
        digits.data(), end, number, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (read.ec != std::errc() || read.ptr != end || digits.starts_with('-') || !std::isfinite(number))
        return std::nullopt;
    return sign * number;
}

/// Copies attributes into the fields of a record. One that is missing or unreadable leaves its field out.
struct Copier {
    void text(const char* attribute, const char* name)
    {
        if (const pugi::xml_attribute found = element.attribute(attribute))
            record[name] = found.value();
    }

    void number(const char* attribute, const char* name)
    {
        if (const std::optional<double> value = toNumber(attributeOf(element, attribute)))
            record[name] = *value;
    }

    void word(const char* attribute, const char* name, const Words& words)
    {
        if (const auto found = std::ranges::find(words, attributeOf(element, attribute));
            found != words.end())
            record[name] = found - words.begin();
    }

    void packFile()
    {
        const std::string name = upperCase(attributeOf(element, "PackFile"));
        if (!name.empty() && name != "NIL" && name != "NULL")
            text("PackFile", "packFile");
    }

    Element element;
    Json record = Json::object();
};

Json getImagesFiles(Element images)
{
    Json frames = Json::array();
    for (const Element element : childElements(firstElement(images))) {
        Copier frame{element};
        frame.text("Path", "path");
        frame.packFile();
        frames.push_back(std::move(frame.record));
    }
    return frames;
}

Json nodeOf(Element element)
{
    Copier node{element};
    node.text("Name", "name");
    node.text("Id", "resourceId");
    node.text("Time", "time");
    node.number("X", "x");
    node.number("Y", "y");
    node.number("Width", "width");
    node.number("Height", "height");
    node.packFile();

    const bool visible = attributeOf(element, "Visible") == "true";
    node.record.update({{"visible", visible ? 1 : 0}, {"origVisible", visible},
        {"xyScale", attributeOf(element, "XYScale") == "true"}, {"filter", kFilterLinear}});
    const std::string_view tag = element.name();
    if (tag == "Node") {
        node.record["typeName"] = "";
    } else if (tag == "Images") {
        node.record["typeName"] = "AnimFrame";
        node.record["file"] = getImagesFiles(element);
    } else {
        node.record["typeName"] = "Image";
        node.text("Path", "file");
    }
    return std::move(node.record);
}

Json createResInfo(Element resources, int depth)
{
    if (depth > kDeepestNode)
        throw ConversionError("its nodes are nested too deeply");
    Json nodes = Json::array();
    for (const Element element : childElements(resources)) {
        Json node = nodeOf(element);
        if (const Element first = firstElement(element); first.name() == std::string_view("Children"))
            node["children"] = createResInfo(first, depth + 1);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

Json clipOf(Element element)
{
    const AtomAnimKind* kind = AtomAnimKind::findByTag(element.name());
    if (!kind)
        throw ConversionError(fmt::format("there is no kind of clip named {}", element.name()));

    Copier clip{element};
    clip.record["type"] = kind->type();
    clip.text("ResourceId", "id");
    clip.number("StartTime", "delay");
    if (kind->family == ClipFamily::Timed) {
        clip.number("Duration", "duration");
        // A word that is not known stays a text.
        clip.text("AnimType", "animType");
        clip.word("AnimType", "animType", kAnimTypes);
        clip.text("EaseType", "easeType");
        clip.number("Period", "period");
    }
    for (const ClipField& own : kind->fields()) {
        if (own.member == &ClipValues::centerType)
            clip.word(own.attribute, own.name, kCenterTypes);
        else
            clip.number(own.attribute, own.name);
    }
    return std::move(clip.record);
}

Json rootOf(const std::string& xmlFilePath)
{
    const std::optional<std::string> xml = platform::readFile(xmlFilePath);
    if (!xml)
        throw ConversionError("it cannot be read");
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml->data(), xml->size()); !parsed)
        throw ConversionError(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    const Element definition = document.child("AnimationDefine");
    if (!definition)
        throw ConversionError("its root is not AnimationDefine");

    Json entries = createResInfo(definition.child("Resources"), 1);
    for (const Element element : childElements(definition.child("Animations")))
        entries.push_back(clipOf(element));
    return {{"children", std::move(entries)}, {"name", "Aircraft"}, {"typeName", "AnimNode"}, {"x", 0},
        {"y", 0}, {"width", 0}, {"height", 0}, {"visible", 1}, {"fillParentWidth", 0},
        {"fillParentHeight", 0}, {"nodeAlign", kAlignTopLeft}};
}

std::filesystem::path tableFileOf(const std::string& xmlFilePath)
{
    const std::vector<std::string> pieces = AtomAnimUtils::mysplit(xmlFilePath, "/");
    if (std::ranges::find(pieces, "..") != pieces.end())
        throw ConversionError("its path holds \"..\"");
    const std::string name = pieces.empty() ? "" : pieces.back().substr(0, pieces.back().find('.'));
    if (name.empty() || name.find('=') != std::string::npos)
        throw ConversionError("its name cannot be that of a table");

    std::filesystem::path file = AtomAnimUtils::scriptsFolder() / "atomAnimTable";
    const std::span folders(pieces.begin(), pieces.size() - 1);
    if (const auto base = std::ranges::find(folders, "animation"); base != folders.end())
        std::for_each(std::next(base), folders.end(), [&](const std::string& folder) { file /= folder; });
    return file / (name + ".scr");
}

} // namespace

std::optional<std::string> AtomAnimTableCreater::parseXml(const std::string& xmlFilePath)
{
    try {
        const std::filesystem::path file = tableFileOf(xmlFilePath);
        const AtomAnimTable table{file.stem().string(), rootOf(xmlFilePath)};
        std::error_code error;
        if (!std::filesystem::is_directory(file.parent_path(), error)
            || !platform::writeFile(file, table.toText()))
            throw ConversionError(fmt::format("{} cannot be written", file.string()));
        return file.string();
    } catch (const ConversionError& fault) {
        logError("cannot convert {}: {}", xmlFilePath, fault.what());
        return std::nullopt;
    }
}

} // namespace gamehall
