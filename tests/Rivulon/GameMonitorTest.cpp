#include "Rivulon/tools/GameMonitor.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace gamehall {
namespace {

struct Player : Object {};

TEST(GameMonitor, ReportsEachIntervalWhileAWatchedObjectLives)
{
    const Runtime runtime;
    const LogCapture log;
    GameMonitor monitor;
    Player* player = create<Player>();
    monitor.addTblToUnderMemLeakMonitor("seat", player);
    monitor.update(1);
    EXPECT_EQ(log.count("seat@"), 0);

    monitor.start();
    monitor.update(0);
    monitor.update(0.5);
    EXPECT_EQ(log.count(" = Player"), 1);
    monitor.update(0.5);
    EXPECT_EQ(log.count(" = Player"), 2);

    player->destroy();
    monitor.update(1);
    EXPECT_EQ(log.count("memory leak monitoring"), 2);
}

} // namespace
} // namespace gamehall
