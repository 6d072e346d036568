// The steps that a frame is made of, each by itself, at a table of six on the guest's turn.

#include "Session.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"
#include "platform/text/TextEngine.h"

#include <benchmark/benchmark.h>

namespace gamehall::bench {
namespace {

void buildDrawList(benchmark::State& state, platform::Platform& platform)
{
    for ([[maybe_unused]] auto round : state) {
        platform.renderer().scene().invalidate();
        platform.renderer().update();
    }
}

void setAndPaintText(benchmark::State& state, platform::Platform& platform)
{
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(
            platform.renderer().texts().set("1,234,567", {.fontSize = 28}, 1).texture->paint());
}

void decodeTable(benchmark::State& state, platform::Platform& platform)
{
    const auto file =
        platform.files().findImage("games/texas/room/tableBg.png", static_cast<int>(state.range()));
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(platform::Bitmap::load(file.value().path).value());
}

/// The room's background, brought down from the 2x file to a 1920x1080 screen, as entering the room does.
void decodeBackground(benchmark::State& state, platform::Platform& platform)
{
    const auto file = platform.files().findImage("games/texas/room/background.jpg", 2);
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(platform::Bitmap::load(file.value().path, 1920, 1080).value());
}

} // namespace
} // namespace gamehall::bench

int main(int argc, char** argv)
{
    using namespace gamehall::bench;
    benchmark::Initialize(&argc, argv);
    Session session({}, gamehall::Application::Mode::Stepped);
    session.reachHall();
    session.sitDown();
    session.waitForTurn();

    const auto add = [&](const char* name, auto step) {
        return benchmark::RegisterBenchmark(name, step, std::ref(session.platform()))
            ->Unit(benchmark::kMicrosecond);
    };
    add("build the draw list", buildDrawList);
    add("set and paint a text", setAndPaintText);
    add("decode the table", decodeTable)->ArgName("density")->Arg(1)->Arg(2);
    add("decode the room's background at 1920x1080", decodeBackground)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
}
