#pragma once

#include "VeskEngine/ui/Image.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/Player.h"
#include "platform/render/Renderer.h"
#include "support/Cards.h"
#include "support/TexasFixture.h"

namespace gamehall {

/// The room model, the animation queue and six seats on a bare layer, without the room's view or controller.
/// No test may miss a picture or leave anything behind once the layer is gone.
class SeatsFixture : public TexasFixture {
protected:
    /// More than an animation can be late by, since it ends on a frame.
    static constexpr double kSlack = 40;

    SeatsFixture()
    {
        for (int seatId = 0; seatId < kSeatCount; ++seatId) {
            seats[seatId] = room->add<Player>(seatId, queue);
            seats[seatId]->setPos(seatId == 0 ? RoomConfig::mySeatPos : RoomConfig::playerView[seatId].pos);
        }
    }

    ~SeatsFixture() override
    {
        room->destroy();
        runFrames();
        EXPECT_EQ(stats().missingPictures, 0);
        EXPECT_EQ(stats().drawings, m_before.drawings);
        EXPECT_EQ(stats().resources, m_before.resources);
        EXPECT_EQ(stats().props, m_before.props);
        EXPECT_LE(stats().anims, m_before.anims);
        EXPECT_EQ(events().listenerCount(), m_listenersBefore);
    }

    platform::RenderStats stats() { return services().renderer().stats(); }

    /// Seats a player who is in the hand, with cards such as "As Td". Seat 0 is the local player's.
    UserPtr sit(int seatId, std::string nick, std::string_view hole = {})
    {
        auto user = std::make_shared<User>(UserRecord{.mid = seatId == 0 ? kSelf : 100 + seatId,
            .seatId = seatId,
            .money = 1500,
            .playFlag = PlayState::PLAY_STATUS,
            .nick = std::move(nick),
            .icon = 1000100 + seatId});
        if (const auto cards = test::cards(hole); !cards.empty()) {
            user->setCard1(cards[0]);
            user->setCard2(cards[1]);
        }
        events().dispatch(TeaxsEvent->ROOM_USER_SIT, user);
        return user;
    }

    PublicCardViews dealBoard(std::string_view cards)
    {
        PublicCardViews views;
        int position = 0;
        for (const CardByte card : test::cards(cards)) {
            views[position] = room->add<Poker>(card, PokerWay{position + 1});
            views[position]->setPos(RoomConfig::commonCardPos[position]);
            table.setPublicCard(++position, card);
        }
        return views;
    }

    /// The pictures that are visible in the subtree, by their file names without folders.
    static std::vector<std::string> pictures(const DrawingBase* node)
    {
        std::vector<std::string> names;
        if (!node->getVisible())
            return names;
        if (const auto* image = dynamic_cast<const Image*>(node))
            names.push_back(std::filesystem::path(image->getRes().getFileName()).filename());
        for (const DrawingBase* child : node->getChildren())
            std::ranges::move(pictures(child), std::back_inserter(names));
        return names;
    }

    Table& table = Table::getInstance();

private:
    platform::RenderStats m_before = stats();
    size_t m_listenersBefore = events().listenerCount();

protected:
    Ref<Node> room = create<Node>();
    Ref<TeaxRoomAnimManager> queue = room->own<TeaxRoomAnimManager>();
    std::array<Ref<Player>, kSeatCount> seats;
};

} // namespace gamehall
