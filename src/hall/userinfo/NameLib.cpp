#include "hall/userinfo/NameLib.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/util/StringLib.h"
#include "platform/Platform.h"

#include <ctime>
#include <vector>

namespace gamehall::NameLib {
namespace {

using Names = std::vector<std::string>;

/// An entry that stands several times in a list is drawn that much more often.
struct Lists {
    Lists()
    {
        const Json lists = platform::current().files().readJsonAsset("texts/names.json").value_or(Json());
        firstName = split(checkstring(field(lists, "firstName")), ",");
        midName = split(checkstring(field(lists, "midName")), ",");
        endName = split(checkstring(field(lists, "endName")), ",");
        for (const Json& name : checktable(field(lists, "enName")))
            enName.push_back(checkstring(name));
    }

    Names firstName;
    Names midName;
    Names endName;
    Names enName;
};

constinit Global<Lists> g_lists;

std::string draw(const Names& names)
{
    if (names.empty())
        return {};
    return names[platform::current().random().between(1, static_cast<int>(names.size())) - 1];
}

void reseed()
{
    constexpr int64_t kStepsASecond = 10'000;
    constexpr int kDiscarded = 4;
    platform::Platform& platform = platform::current();
    platform.random().seed(std::clock() * kStepsASecond / CLOCKS_PER_SEC + platform.clock().unixTime());
    platform.random().generator().discard(kDiscarded);
}

} // namespace

std::string getRandomName(std::string_view ntype)
{
    const Lists& lists = makeGlobal(g_lists);
    if (ntype == "en")
        return draw(lists.enName);
    reseed();
    std::string name = draw(lists.firstName);
    name += draw(lists.midName);
    name += draw(lists.endName);
    return name;
}

} // namespace gamehall::NameLib
