#include "VeskEngine/libs/JsonWrap.h"

namespace gamehall {
namespace {

std::nullopt_t fail(std::string* errorString, std::string reason)
{
    if (errorString)
        *errorString = std::move(reason);
    return std::nullopt;
}

} // namespace

json_node::json_node(Json record)
    : m_value(std::make_shared<const Json>(std::move(record)))
{
}

json_node json_node::operator[](std::string_view key) const
{
    return m_value ? child(field(*m_value, key)) : nil_node;
}

json_node json_node::operator[](size_t position) const
{
    const bool exists = m_value && m_value->is_array() && position >= 1 && position <= m_value->size();
    return exists ? child((*m_value)[position - 1]) : nil_node;
}

Json json_node::get_value() const
{
    return m_value && !m_value->is_structured() ? *m_value : Json();
}

json_node json_node::child(const Json& value) const
{
    json_node node;
    node.m_value = {m_value, &value};
    return node;
}

std::optional<Json> json::decode(std::string_view text, std::string* errorString)
{
    std::string reason = "No error message generated";
    auto value = parseJson(text, &reason);
    if (!value || !value->is_structured())
        return fail(errorString, reason);
    return value;
}

std::optional<Json> json::decodeField(const Json& text, std::string* errorString)
{
    if (!checkbool(text))
        return fail(errorString, "A nil string");
    if (!text.is_string())
        return fail(errorString, "The parameter is not a string");
    return decode(text.get_ref<const std::string&>(), errorString);
}

json_node json::decode_node(std::string_view text)
{
    auto record = decode(text);
    return record ? json_node(std::move(*record)) : nil_node;
}

std::string json::encode(const Json& value)
{
    return toJsonText(value);
}

std::string json::sortEncode(const Json& record)
{
    if (!record.is_structured())
        return "";
    std::string members;
    int position = 0;
    for (const auto& [key, value] : record.items()) {
        const std::string name = record.is_array() ? std::to_string(++position) : key;
        if (value.is_null())
            continue;
        members += (members.empty() ? "" : ",") + encode(name) + ':';
        members += value.is_structured() ? sortEncode(value) : encode(printedForm(value));
    }
    return '{' + members + '}';
}

std::string json::printedForm(const Json& value)
{
    return value.is_string() || value.is_number() ? checkstring(value) : encode(value);
}

} // namespace gamehall
