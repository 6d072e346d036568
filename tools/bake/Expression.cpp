#include "bake/Expression.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

namespace gamehall::art {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A number in [0, 1) that depends on the seed alone, so that every bake scatters things alike.
double scatter(double seed)
{
    // The mixing steps of SplitMix64: neighbouring seeds give unrelated numbers.
    auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) * 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return std::ldexp(static_cast<double>(bits >> 32), -32);
}

struct Function {
    std::string_view name;
    double (*apply)(double, double);
};

constexpr Function kFunctions[] = {
    {"sin", [](double a, double) { return std::sin(a * kRadiansPerDegree); }},
    {"cos", [](double a, double) { return std::cos(a * kRadiansPerDegree); }},
    {"abs", [](double a, double) { return std::abs(a); }},
    {"floor", [](double a, double) { return std::floor(a); }},
    {"rand", [](double a, double) { return scatter(a); }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
};

class Parser {
public:
    Parser(std::string_view text, const Parameters& parameters)
        : m_whole(text)
        , m_rest(text)
        , m_parameters(parameters)
    {
    }

    double whole()
    {
        const double value = comparison();
        if (!m_rest.empty())
            fail(fmt::format("unexpected \"{}\"", m_rest));
        return value;
    }

private:
    double comparison()
    {
        const double left = sum();
        if (take('<'))
            return left < sum();
        if (take('>'))
            return left > sum();
        if (take('='))
            return left == sum();
        return left;
    }

    double sum()
    {
        double value = product();
        for (;;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product()
    {
        double value = factor();
        for (;;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else if (take('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor()
    {
        if (take('-'))
            return -factor();
        if (take('('))
            return closed(comparison());
        if (m_rest.empty() || !std::isalpha(static_cast<unsigned char>(m_rest[0])))
            return takeNumber(m_rest);
        size_t length = 0;
        while (length < m_rest.size() && std::isalnum(static_cast<unsigned char>(m_rest[length])))
            ++length;
        const std::string_view name = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return take('(') ? call(name) : parameter(name);
    }

    double call(std::string_view name)
    {
        const double first = comparison();
        const double second = closed(take(',') ? comparison() : 0);
        for (const Function& function : kFunctions) {
            if (function.name == name)
                return function.apply(first, second);
        }
        fail(fmt::format("there is no function \"{}\"", name));
    }

    double parameter(std::string_view name) const
    {
        const auto found = m_parameters.find(name);
        if (found == m_parameters.end())
            fail(fmt::format("\"{}\" is not set", name));
        std::string_view text = found->second;
        return takeNumber(text);
    }

    double takeNumber(std::string_view& text) const
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc())
            fail(fmt::format("\"{}\" is not a number", text));
        text.remove_prefix(end - text.data());
        return value;
    }

    double closed(double value)
    {
        if (!take(')'))
            fail("a bracket is not closed");
        return value;
    }

    bool take(char sign)
    {
        while (m_rest.starts_with(' '))
            m_rest.remove_prefix(1);
        if (!m_rest.starts_with(sign))
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void fail(const std::string& reason) const
    {
        throw std::runtime_error(fmt::format("{} in {{{{{}}}}}", reason, m_whole));
    }

    std::string_view m_whole;
    std::string_view m_rest;
    const Parameters& m_parameters;
};

} // namespace

std::string evaluate(std::string_view expression, const Parameters& parameters)
{
    if (const auto found = parameters.find(expression); found != parameters.end())
        return found->second;
    constexpr double kPrecision = 10'000;
    // Adding zero turns "-0" into "0".
    return fmt::format(
        "{}", std::round(Parser(expression, parameters).whole() * kPrecision) / kPrecision + 0.0);
}

} // namespace gamehall::art
