#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/core/Runtime.h"
#include "games/texas/event/RoomEventData.h"
#include "games/texas/room/data/User.h"
#include "games/texas/socket/TexasMessages.h"

namespace gamehall {

/// The poker module's events, as in `events().dispatch(TeaxsEvent->ROOM_GAME_CLEAN)`. The room model hears
/// each before the room view, and the seat views hear it last. No listener ends a dispatch.
struct TeaxsEventTable {
    // From the activity-jump router to the zones lobby.
    UserEvent<> HALL_QUICK_GAME;
    UserEvent<BlindJump> Hall_TO_BLINDX;
    /// The zone, 1 to 3.
    UserEvent<int> HALL_GAME_LIST;

    UserEvent<UserRecord> ROOM_USER_UPDATE;
    UserEvent<UserPtr> ROOM_USER_LOGIN;
    UserEvent<UserPtr> ROOM_USER_LOGOUT;
    UserEvent<UserPtr> ROOM_USER_SIT;
    /// The player still has their seat id.
    UserEvent<UserPtr> ROOM_USER_STAND;
    /// An action that leaves the player without chips reads as an all-in.
    UserEvent<UserAction> ROOM_USER_ACTION;
    UserEvent<> ROOM_USER_FLOD;
    /// This player's turn begins.
    UserEvent<UserPtr> ROOM_USER_CHIPIN;
    /// This player shows their hole cards.
    UserEvent<UserPtr> ROOM_USER_SHOWCARD;
    UserEvent<WinTypeMark> ROOM_USER_SHOWWINCARD;

    /// The room view clears the table for a new hand.
    UserEvent<> ROOM_GAME_CLEAN;
    UserEvent<HandStart> ROOM_GAME_START;
    /// A betting round is over.
    UserEvent<RoundEnd> ROOM_GAME_ROUND;
    UserEvent<PotAward> ROOM_GAME_AWARD;
    UserEvent<> ROOM_GAME_OVER;
    UserEvent<RoomError> ROOM_GAME_ERROR;
    /// A packet of the table, by its command, that the reader refused: a stack or balance below zero, or a
    /// snapshot that cannot describe a table.
    UserEvent<int> ROOM_DATA_UNREADABLE;
    UserEvent<TableInfo> ROOM_GAME_UPDATE;
    UserEvent<KeySeatInfo> ROOM_GAME_KEYSEAT;
    /// The seats that get hole cards, in dealing order.
    UserEvent<std::vector<int>> ROOM_GAME_DEALCARD;
    UserEvent<PublicCardDeal> ROOM_GAME_PUBLICCARD;
    /// The local player's turn begins. Only the tutorial gives buttons; the betting panel reads the model.
    UserEvent<DiscButtons> ROOM_GAME_CONTROLLER;
    UserEvent<DiscButtons> ROOM_GAME_RECONTROLLER;
    UserEvent<> ROOM_GAME_CLOSECONTROLLER;
    UserEvent<> ROOM_GAME_QUCIK;
    UserEvent<SeatSelection> ROOM_GAME_SELECTUSER;
    UserEvent<KeepSeatState> ROOM_GAME_LEAVE;

    UserEvent<LuckyMoneyShare> ROOM_GAME_LUCKY;
    /// A hint that invites the player to hand out a red packet.
    UserEvent<std::string> ROOM_LUCYMONEY_GUIDE;
    UserEvent<> ROOM_SHOW_FEEGIRLTIP;
    UserEvent<> ROOM_ROOM_QUICKTIP;
    UserEvent<RoomMenuIndex> ROOM_MEUN_SHOW;
    /// The player chose a button of the betting panel.
    UserEvent<BetRequest> ROOM_BET_MONEY;
    UserEvent<WinCardLift> ROOM_SHOW_WINCARD;
    /// The betting panel opens, so the gliding focus frame goes.
    UserEvent<> DELETE_MOVEEFFECT;
};

/// Made when the poker module loads.
inline constinit Global<TeaxsEventTable> TeaxsEvent;

} // namespace gamehall
