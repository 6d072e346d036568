// A picture ready to be drawn, and the kit of shared definitions that completes it.
#pragma once

#include <map>
#include <string>

namespace gamehall::art {

struct Picture {
    /// A whole SVG document that needs no other file.
    std::string svg;
    int width = 0;
    int height = 0;
};

/// Pictures by the name that the game loads them under.
using Pictures = std::map<std::string, Picture>;

/// The gradients, filters and shapes that any picture may refer to by id.
class Kit {
public:
    /// Takes in the children of the document's <defs>.
    void add(const std::string& svg);

    /// Copies into the document just the definitions that it uses, so that a change to the kit redoes only
    /// the pictures that it affects. A document's own ids hide those of the kit.
    Picture complete(std::string svg) const;

private:
    std::map<std::string, std::string, std::less<>> m_definitions;
};

} // namespace gamehall::art
