#include "Rivulon/GameState.h"

#include "VeskEngine/core/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "wire/Md5.h"

namespace gamehall {
namespace {

using Event = GameState::Event;

constexpr std::string_view kSignedMark = "=QP=";

/// Once it is set, it holds for every state file of the run.
constinit Global<std::string> g_signingKey;

Event loadFailure(GameState::Error error, std::string_view reason)
{
    logInfo("GameState.{}", reason);
    return {.name = Event::Name::Load, .errorCode = error};
}

Event loadValues(std::string_view text, bool wasSigned)
{
    Json values = parseJson(text).value_or(Json());
    if (!values.is_structured()) {
        return loadFailure(GameState::ERROR_INVALID_FILE_CONTENTS,
            wasSigned ? "decode_() - invalid state data" : "load() - invalid data");
    }
    return {.name = Event::Name::Load,
        .values = std::move(values),
        .encode = wasSigned,
        .time = platform::current().clock().unixTime()};
}

Event loadSigned(std::string_view text)
{
    const Json envelope = parseJson(text).value_or(Json());
    if (!field(envelope, "s").is_string())
        return loadFailure(GameState::ERROR_INVALID_FILE_CONTENTS, "decode_() - invalid contents");
    const std::string content = checkstring(field(envelope, "s"));
    if (md5(content + *g_signingKey) != checkstring(field(envelope, "h")))
        return loadFailure(GameState::ERROR_HASH_MISS_MATCH, "decode_() - hash miss match");
    return loadValues(content, true);
}

Event loadFile(const platform::Path& file)
{
    // A save that is still on its way to the disk counts as written.
    const std::optional<std::string> saved = platform::current().records().readFileBehind(file);
    if (!saved && !platform::isFile(file))
        return {.name = Event::Name::Load, .errorCode = GameState::ERROR_STATE_FILE_NOT_FOUND};
    const std::string text = saved.value_or("");
    if (g_signingKey && text.starts_with(kSignedMark))
        return loadSigned(std::string_view(text).substr(kSignedMark.size()));
    return loadValues(text, false);
}

} // namespace

Json GameState::passThrough(const Event& event)
{
    if (event.errorCode)
        logInfo("error");
    return event.values;
}

bool GameState::init(Listener listener, std::optional<std::string> fileName, std::optional<std::string> key)
{
    if (!listener) {
        logInfo("GameState.init() - invalid eventListener");
        return false;
    }
    m_eventListener = std::move(listener);
    m_stateFilename = fileName.value_or(m_stateFilename);
    if (key)
        makeGlobal(g_signingKey) = *key;
    m_eventListener(
        {.name = Event::Name::Init, .filename = getGameStatePath(), .encode = g_signingKey != nullptr});
    return true;
}

Json GameState::load() const
{
    return m_eventListener(loadFile(getGameStatePath()));
}

bool GameState::save(const Json& values) const
{
    const Json answer =
        m_eventListener({.name = Event::Name::Save, .values = values, .encode = g_signingKey != nullptr});
    if (!answer.is_structured()) {
        logInfo("GameState.save() - listener return invalid data");
        return false;
    }
    std::string text = toJsonText(answer);
    if (g_signingKey)
        text = std::string(kSignedMark) + toJsonText({{"s", text}, {"h", md5(text + *g_signingKey)}});
    // A downloaded picture is listed in the frame that hears of it, which must not wait for the disk.
    const std::filesystem::path file = getGameStatePath();
    return platform::current().records().writeFileBehind(
        file, std::move(text), fmt::format("the state file {} could not be saved", file.string()));
}

std::filesystem::path GameState::getGameStatePath() const
{
    return platform::current().files().folder(platform::Storage::User) / m_stateFilename;
}

} // namespace gamehall
