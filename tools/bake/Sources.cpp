#include "bake/Sources.h"

#include "bake/Template.h"

#include <sstream>

namespace gamehall::art {
namespace {

/// The lines of a table or a score, without the comments, which start a line with "#".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in >> std::ws, line);) {
        if (!line.starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

/// "a/b.svg" is the source of "a/b.png", and "a/b.jpg.svg" that of "a/b.jpg".
Path pictureName(Path source)
{
    source.replace_extension();
    return source.extension() == ".jpg" ? source : source += ".png";
}

class Reader {
public:
    explicit Reader(Path root)
        : m_root(std::move(root))
    {
    }

    Sources read()
    {
        forEach("kit", ".svg", [this](const Path&, const std::string& text) { m_kit.add(text); });
        for (const Path tree : {"images", "sheets"}) {
            forEach(tree, ".svg", [&](const Path& name, const std::string& text) {
                add(tree, name.parent_path(), pictureName(name.filename()), text);
            });
            forEach(tree, ".table", [&](const Path& name, const std::string& text) {
                for (const std::string& row : linesOf(text))
                    addRow(tree, name, splitWords(row));
            });
        }
        forEach("sounds", ".sound", [this](Path name, const std::string& text) {
            std::string& score = m_sources.scores[name.replace_extension()];
            for (const std::string& line : linesOf(text))
                score += line + '\n';
        });
        return std::move(m_sources);
    }

private:
    /// Hands over each source's path within the tree and its expanded text.
    void forEach(const Path& tree, std::string_view extension,
        const std::function<void(const Path&, const std::string&)>& take)
    {
        for (const Path& file : filesBelow(m_root / tree, extension)) {
            try {
                take(file.lexically_relative(m_root / tree), fill(readFile(file), {}));
            } catch (const std::exception& error) {
                throw std::runtime_error(file.string() + ": " + error.what());
            }
        }
    }

    std::string fill(const std::string& text, Parameters parameters)
    {
        return expand(
            text, std::move(parameters), [this](const std::string& name) { return templateText(name); });
    }

    const std::string& templateText(const std::string& name)
    {
        std::string& text = m_templates[name];
        if (text.empty())
            text = readFile(m_root / "templates" / (Path(name).has_extension() ? name : name + ".svg"));
        return text;
    }

    /// A table of pictures names them from its own folder; the table of a sheet is named after the sheet.
    void addRow(const Path& tree, Path table, std::span<const std::string> words)
    {
        if (words.size() < 2)
            throw std::runtime_error("the row \"" + words[0] + "\" names no template");
        const Path folder = tree == "sheets" ? table.replace_extension() : table.parent_path();
        if (tree == "sheets" && addSheetRow(sheet(folder), words))
            return;
        try {
            add(tree, folder, words[0], fill(templateText(words[1]), parseParameters(words.subspan(2))));
        } catch (const std::exception& error) {
            throw std::runtime_error(words[0] + ": " + error.what());
        }
    }

    /// The rows of a sheet's table that say how it is laid out rather than what it holds.
    static bool addSheetRow(Sheet& sheet, std::span<const std::string> words)
    {
        const auto number = [&words](size_t i) {
            if (i >= words.size())
                throw std::runtime_error("the row \"" + words[0] + "\" lacks a number");
            return std::stoi(words[i]);
        };
        if (words[0] == "atlas") {
            sheet.atlas = words[1];
        } else if (words[0] == "grid") {
            sheet.grid = Grid{.columns = number(1), .pitchX = number(2), .pitchY = number(3)};
            if (sheet.grid->columns <= 0)
                throw std::runtime_error("a grid needs columns");
        } else if (words[0] == "cell") {
            sheet.cells[words[1]] = number(2);
        } else if (words[0] == "alias") {
            if (words.size() < 3)
                throw std::runtime_error("the alias \"" + words[1] + "\" names no frame");
            sheet.aliases[words[1]] = words[2];
        } else if (words[0] == "hide") {
            sheet.hidden.insert(words.begin() + 1, words.end());
        } else {
            return false;
        }
        return true;
    }

    void add(const Path& tree, const Path& folder, const Path& name, const std::string& svg)
    {
        const bool isFrame = tree == "sheets";
        Pictures& pictures = isFrame ? sheet(folder).frames : m_sources.pictures;
        if (!pictures.emplace(isFrame ? name : folder / name, m_kit.complete(svg)).second)
            throw std::runtime_error((folder / name).string() + " has two sources");
    }

    Sheet& sheet(const std::string& module)
    {
        return m_sources.sheets.try_emplace(module, Sheet{module + ".png"}).first->second;
    }

    Path m_root;
    Kit m_kit;
    std::map<std::string, std::string> m_templates;
    Sources m_sources;
};

} // namespace

Sources readSources(const Path& folder)
{
    return Reader(folder).read();
}

} // namespace gamehall::art
