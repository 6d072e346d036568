#include "bake/Picture.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace gamehall::art {
namespace {

pugi::xml_document parse(const std::string& svg)
{
    pugi::xml_document document;
    if (const auto result = document.load_string(svg.c_str()); !result)
        throw std::runtime_error(
            std::string(result.description()) + " near: " + svg.substr(result.offset, 60));
    return document;
}

/// The words that follow the mark, each up to a closing quote or bracket.
std::set<std::string> wordsAfter(std::string_view text, std::string_view mark)
{
    std::set<std::string> words;
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
        text.remove_prefix(at + mark.size());
        words.emplace(text.substr(0, text.find_first_of("\")")));
    }
    return words;
}

std::set<std::string> referencesIn(std::string_view svg)
{
    std::set<std::string> ids = wordsAfter(svg, "url(#");
    ids.merge(wordsAfter(svg, "href=\"#"));
    return ids;
}

} // namespace

void Kit::add(const std::string& svg)
{
    const pugi::xml_document document = parse(svg);
    for (const pugi::xml_node definition : document.child("svg").child("defs")) {
        std::ostringstream text;
        definition.print(text, "", pugi::format_raw);
        const std::string id = definition.attribute("id").value();
        if (!m_definitions.emplace(id, text.str()).second)
            throw std::runtime_error("the kit already has \"#" + id + "\"");
    }
}

Picture Kit::complete(std::string svg) const
{
    const pugi::xml_document document = parse(svg);
    const int width = document.child("svg").attribute("width").as_int();
    const int height = document.child("svg").attribute("height").as_int();
    const size_t end = svg.rfind("</svg>");
    if (width <= 0 || height <= 0 || end == std::string::npos)
        throw std::runtime_error("a picture is <svg width=... height=...>...</svg>");

    std::string definitions;
    std::set<std::string> known = wordsAfter(svg, " id=\"");
    std::set<std::string> wanted = referencesIn(svg);
    while (!wanted.empty()) {
        const std::string id = wanted.extract(wanted.begin()).value();
        if (known.contains(id))
            continue;
        const auto found = m_definitions.find(id);
        if (found == m_definitions.end())
            throw std::runtime_error("neither the picture nor the kit has \"#" + id + "\"");
        definitions += found->second;
        known.merge(wordsAfter(found->second, " id=\""));
        wanted.merge(referencesIn(found->second));
    }
    svg.insert(end, "<defs>" + definitions + "</defs>");
    return {std::move(svg), width, height};
}

} // namespace gamehall::art
