#include "bake/Template.h"

#include <gtest/gtest.h>

namespace gamehall::art {
namespace {

std::string fill(std::string_view text)
{
    return expand(text, {{"w", "200"}, {"ink", "#fff"}}, [](const std::string& name) -> std::string {
        return name == "box" ? "<?default h=1 w=1?>{{w}}x{{h}}" : "<?include again?>";
    });
}

TEST(Template, FillsInPlaceholdersAndDirectives)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{{ink}} {{w/2-4*2}} {{-(w+1)%7}} {{max(w,3)>199}} {{cos(270)}}", "#fff 92 -5 1 0"},
        {"<?include box?> <?include box w=5 h={{w/4}}?> {{w}}", "200x1 5x50 200"},
        {"<?set title=\"Buy in\"?>{{title}}", "Buy in"},
        {"<?for i=-1..1 c=a|b|c?>{{c}}{{i}}<?end?>", "a-1\nb0\nc1\n"},
        {"<?if none?>{{unset}}<?if 1?>a<?else?>b<?end?><?else?>c<?if {{w}}?>d<?end?><?end?>e", "cde"},
    };
    for (auto [source, filled] : cases)
        EXPECT_EQ(fill(source), filled) << source;
}

TEST(Template, RefusesMalformedSources)
{
    for (auto source : {"{{unset}}", "{{ink+1}}", "{{(w}}", "{{w w}}", "{{w", "{{tan(1)}}", "<?if 1?>open",
             "<?end?>", "<?for i=1..3 c=a|b?><?end?>", "<?set w?>", "<?repeat 3?>", "<?include again?>"})
        EXPECT_THROW(fill(source), std::runtime_error) << source;
}

} // namespace
} // namespace gamehall::art
