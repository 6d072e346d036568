#include "bake/Template.h"

#include <stdexcept>
#include <utility>

namespace gamehall::art {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr int kMaxDepth = 32;

/// Removes what stands before the mark, and the mark, from the text; returns the former.
std::string_view takeUntil(std::string_view& text, std::string_view mark)
{
    const size_t at = text.find(mark);
    if (at == kNowhere)
        throw std::runtime_error("\"" + std::string(mark) + "\" is missing");
    const std::string_view before = text.substr(0, at);
    text.remove_prefix(at + mark.size());
    return before;
}

/// What stands between a directive and its <?end?>, in two halves when an <?else?> divides it.
struct Block {
    std::string_view body;
    std::string_view otherwise;
};

/// Removes a block and its matching <?end?> from the text.
Block takeBlock(std::string_view& text)
{
    const char* start = text.data();
    for (int open = 1;;) {
        if (text.find("<?") == kNowhere)
            throw std::runtime_error("<?end?> is missing");
        const std::string_view before = takeUntil(text, "<?");
        const std::string_view body(start, before.data() + before.size());
        const std::string_view directive = takeUntil(text, "?>");
        if (directive.starts_with("for ") || directive.starts_with("if "))
            ++open;
        else if (directive == "else" && open == 1)
            return {body, takeBlock(text).body};
        else if (directive == "end" && --open == 0)
            return {body, {}};
    }
}

std::string substitute(std::string_view text, const Parameters& parameters)
{
    std::string result;
    while (text.find("{{") != kNowhere) {
        result += takeUntil(text, "{{");
        result += evaluate(takeUntil(text, "}}"), parameters);
    }
    return result.append(text);
}

/// The values of a range such as "1..8" or of a list such as "red|black".
std::vector<std::string> valuesOf(std::string_view list)
{
    std::vector<std::string> values;
    if (list.find('|') == kNowhere && list.find("..") != kNowhere) {
        const int first = std::stoi(std::string(takeUntil(list, "..")));
        for (int i = first, last = std::stoi(std::string(list)); i <= last; ++i)
            values.push_back(std::to_string(i));
        return values;
    }
    while (list.find('|') != kNowhere)
        values.emplace_back(takeUntil(list, "|"));
    values.emplace_back(list);
    return values;
}

/// The parameters of each round of a loop, whose lists run side by side.
std::vector<Parameters> roundsOf(const Parameters& lists)
{
    std::vector<Parameters> rounds;
    for (const auto& [name, list] : lists) {
        const std::vector<std::string> values = valuesOf(list);
        if (!rounds.empty() && rounds.size() != values.size())
            throw std::runtime_error("the lists of a loop differ in length at \"" + name + "\"");
        rounds.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            rounds[i][name] = values[i];
    }
    return rounds;
}

Parameters overlay(Parameters top, const Parameters& bottom)
{
    top.insert(bottom.begin(), bottom.end());
    return top;
}

class Expander {
public:
    explicit Expander(const TemplateLoader& load)
        : m_load(load)
    {
    }

    std::string run(std::string_view text, Parameters parameters, int depth) const
    {
        if (depth > kMaxDepth)
            throw std::runtime_error("a template includes itself");
        std::string result;
        while (text.find("<?") != kNowhere) {
            result += substitute(takeUntil(text, "<?"), parameters);
            const auto words = splitWords(substitute(takeUntil(text, "?>"), parameters));
            result += obey(words, text, parameters, depth + 1);
        }
        return result + substitute(text, parameters);
    }

private:
    std::string obey(
        std::span<const std::string> words, std::string_view& rest, Parameters& parameters, int depth) const
    {
        if (words.size() < 2)
            throw std::runtime_error("a directive is incomplete, or an <?end?> closes nothing");
        const std::string& verb = words[0];
        std::string result;
        if (verb == "default") {
            parameters.merge(parseParameters(words.subspan(1)));
        } else if (verb == "set") {
            parameters = overlay(parseParameters(words.subspan(1)), parameters);
        } else if (verb == "include") {
            result = run(m_load(words[1]), overlay(parseParameters(words.subspan(2)), parameters), depth);
        } else if (verb == "if") {
            const auto [body, otherwise] = takeBlock(rest);
            result = run(words[1] != "0" && words[1] != "none" ? body : otherwise, parameters, depth);
        } else if (verb == "for") {
            const std::string_view block = takeBlock(rest).body;
            for (const Parameters& round : roundsOf(parseParameters(words.subspan(1))))
                result += run(block, overlay(round, parameters), depth) + '\n';
        } else if (verb != "xml") {
            throw std::runtime_error("there is no directive \"" + verb + "\"");
        }
        return result;
    }

    const TemplateLoader& m_load;
};

} // namespace

std::string expand(std::string_view text, Parameters parameters, const TemplateLoader& load)
{
    return Expander(load).run(text, std::move(parameters), 0);
}

std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char letter : text) {
        if (!inQuotes && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (letter == '"')
            inQuotes = !inQuotes;
        else
            words.back() += letter;
    }
    return words;
}

Parameters parseParameters(std::span<const std::string> words)
{
    Parameters parameters;
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == kNowhere)
            throw std::runtime_error("\"" + word + "\" is not of the form name=value");
        parameters[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return parameters;
}

} // namespace gamehall::art
