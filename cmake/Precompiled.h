// The standard and third-party headers that nearly every source file needs.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace gamehall::precompiled {

/// Never called: it makes the compiler instantiate the costliest templates once, here.
inline std::string instantiateCommonTemplates(const std::string& text)
{
    nlohmann::json value = {{"number", 1}, {"text", text}};
    value["list"].push_back(value.value("number", int64_t{}));
    return fmt::format("{} {}", value.size(), value.dump());
}

} // namespace gamehall::precompiled
