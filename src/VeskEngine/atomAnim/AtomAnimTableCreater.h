#pragma once

#include <optional>
#include <string>

namespace gamehall {

/// Turns the XML of the desktop animation editor into a table file that AtomAnimManager plays.
class AtomAnimTableCreater {
public:
    /// Converts ".../animation/hall/Blink.xml" to "atomAnimTable/hall/Blink.scr" in the scripts folder, and
    /// gives the full path of that file. No folder is made. A failure gives nothing, and logs a line that
    /// names the XML.
    static std::optional<std::string> parseXml(const std::string& xmlFilePath);
};

} // namespace gamehall
