#include "VeskEngine/core/GameString.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"
#include "platform/Platform.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <iconv.h>

namespace gamehall {
namespace {

constexpr const char* kUtf8 = "utf-8";
constexpr size_t kMostBytesPerSourceByte = 4;

struct Texts {
    std::string win32Code = "gb2312";
    std::map<std::string, std::string> byKey;
};

constinit Global<Texts> s_texts;

bool isDesktop()
{
    return System::getPlatform() == kPlatformWin32;
}

bool loadTable(std::string_view name)
{
    const auto table = platform::current().files().readJsonAsset(fmt::format("texts/{}.json", name));
    if (!table || !table->is_object())
        return false;
    for (const auto& [key, value] : table->items()) {
        if (auto text = optstring(value))
            makeGlobal(s_texts).byKey[key] = std::move(*text);
    }
    return true;
}

std::optional<std::string> recode(std::string text, const std::string& encoding)
{
    iconv_t converter = iconv_open(kUtf8, encoding.c_str());
    if (reinterpret_cast<intptr_t>(converter) == -1)
        return std::nullopt;
    std::string converted(text.size() * kMostBytesPerSourceByte, '\0');
    char* from = text.data();
    char* to = converted.data();
    size_t unread = text.size();
    size_t room = converted.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    if (unread > 0)
        return std::nullopt;
    converted.resize(converted.size() - room);
    return converted;
}

} // namespace

void GameString::setWin32Code(std::string_view code)
{
    if (!code.empty())
        makeGlobal(s_texts).win32Code = code;
}

void GameString::load(std::string_view fileName, std::optional<std::string> lang)
{
    if (!lang)
        lang = isDesktop() && makeGlobal(s_texts).win32Code == "gbk" ? "zw" : System::getLanguage();
    if (!loadTable(fmt::format("{}_{}", fileName, *lang)) && !loadTable(fileName))
        throw std::logic_error("load string file failed, not default string file exist");
}

std::optional<std::string> GameString::get(const std::string& key)
{
    const auto& texts = makeGlobal(s_texts).byKey;
    const auto found = texts.find(key);
    if (found == texts.end())
        return std::nullopt;
    return found->second;
}

std::string GameString::convert2UTF8(std::string text, std::optional<std::string> sourceCode)
{
    if (!sourceCode)
        sourceCode = isDesktop() ? makeGlobal(s_texts).win32Code : kUtf8;
    if (sourceCode == kUtf8)
        return text;
    return recode(text, *sourceCode).value_or(text);
}

} // namespace gamehall
