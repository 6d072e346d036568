// Fills in the placeholders and directives of an art source. art/README.md describes them.
#pragma once

#include "bake/Expression.h"

#include <functional>
#include <span>
#include <vector>

namespace gamehall::art {

/// Gives the text of the template that a source includes by name.
using TemplateLoader = std::function<std::string(const std::string& name)>;

std::string expand(std::string_view text, Parameters parameters, const TemplateLoader& load);

/// Splits at white space, except inside double quotes, which are dropped.
std::vector<std::string> splitWords(std::string_view text);

/// Reads words of the form name=value.
Parameters parseParameters(std::span<const std::string> words);

} // namespace gamehall::art
