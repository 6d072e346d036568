#pragma once

#include "server/Account.h"
#include "server/Levels.h"
#include "server/Protocol.h"
#include "server/poker/ComputerPlayer.h"
#include "server/poker/Hand.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>

namespace gamehall::server {

/// One six-seat table: who sits where, and the pace of the hands. Each step changes the state and announces
/// the change at once, so a snapshot never runs ahead of the messages. Computer players fill the free seats.
class Table {
public:
    static constexpr int kSeatCount = 6;
    static constexpr int kNoSeat = -1;

    /// What a table needs of the server around it.
    class Services {
    public:
        virtual ~Services() = default;
        virtual Millis now() const = 0;
        virtual Random& random() = 0;
        virtual std::vector<Card> nextDeck(const Table& table) = 0;
        /// Drops the packet when the player is not connected.
        virtual void sendTo(int mid, const wire::PacketWriter& packet) = 0;
    };

    struct Visit {
        int64_t coinsAtEntry = 0;
        int hands = 0;
        int joined = 0;
        int showdowns = 0;
        int wins = 0;
    };
    struct Member {
        std::shared_ptr<Account> account;
        /// Set for a computer player.
        const Personality* personality = nullptr;
        int seat = kNoSeat;
        /// Stays free while a guest stands: their remote's focus rests on it, for the next buy-in.
        int keptSeat = kNoSeat;
        int64_t chips = 0;
        /// Dealt into the running hand.
        bool inHand = false;
        bool joinedHand = false;
        int64_t wonInHand = 0;
        bool ready = false;
        std::optional<Millis> offlineSince;
        std::optional<Millis> heldUntil;
        Visit visit;
    };

    Table(Services& services, int id, const Level& level);

    int id() const { return m_id; }
    const Level& level() const { return m_level; }
    const std::list<Member>& members() const { return m_members; }
    const std::optional<Hand>& hand() const { return m_hand; }
    int button() const { return m_button; }
    int handsPlayed() const { return m_handsPlayed; }
    int guestCount() const;
    const Member* findMember(int mid) const;
    /// The seat that has been asked to act, if any.
    std::optional<Hand::Turn> openTurn() const;

    /// Seats a guest with chips bought, in the place of a computer player if need be.
    void enter(std::shared_ptr<Account> account);

    // The requests of a guest who is a member.
    void rejoin(int mid);
    void leave(int mid);
    void ready(int mid);
    void sit(int mid, int64_t buyIn);
    void stand(int mid);
    void bet(int mid, Action action, int64_t amount);
    void tip(int mid, int amount);
    void holdSeat(int mid, int action);
    void describePlayer(int mid, int subjectMid);
    void connectionLost(int mid);

    /// The answer to a leave: the account of the visit, then the word that the guest is out.
    static void confirmLeave(Services& services, const Account& account, const Visit& visit);

    /// Takes the step that is due, if any.
    void update();
    Millis nextStepAt() const;

private:
    using Step = void (Table::*)();
    enum class Phase { Waiting, Dealing, Betting, Paying, Paid };

    // Seats: Table.cpp
    Member& member(int mid);
    Member* seated(int seat);
    int freeSeat();
    void addComputerPlayers();
    void vacate(Member& member);
    void standUp(Member& member);
    void remove(Member& member);
    void tidySeats();
    static void setChips(Member& member, int64_t chips);

    // The course of a hand: Table_hand.cpp
    void after(Millis pause, Step step);
    /// From the deal until the showdown.
    bool isHandRunning() const { return m_phase == Phase::Dealing || m_phase == Phase::Betting; }
    bool everyoneIsReady() const;
    void startHand();
    void nextTurn();
    void playForAbsentee();
    void playForComputer();
    void play(Action action, int64_t amount);
    void endRound();
    void dealStreet();
    void showDown();
    void payPot();
    void endHand();
    void recordResult(Member& member) const;
    void withdrawFromHand(Member& member);

    // Messages: Table_messages.cpp
    void send(const Member& to, const wire::PacketWriter& packet);
    void broadcast(const wire::PacketWriter& packet, const Member* except = nullptr);
    int roomStatus() const;
    int playFlag(const Member& member) const;
    bool isContender(const Member& member) const;
    HoleCards cardsSeenBy(const Member& viewer, int seat) const;
    void writeRoom(wire::PacketWriter& packet) const;
    void writePlayer(wire::PacketWriter& packet, const Member& member) const;
    void writeTurnLimits(wire::PacketWriter& packet) const;
    void writeSnapshotOfHand(wire::PacketWriter& packet) const;
    wire::PacketWriter enteredMessage(const Member& member) const;
    wire::PacketWriter arrivalMessage(const Member& member) const;
    wire::PacketWriter snapshotMessage(const Member& member) const;
    wire::PacketWriter handStartMessage() const;
    wire::PacketWriter keySeatsMessage() const;
    wire::PacketWriter turnMessage() const;
    wire::PacketWriter actionMessage(const Hand::Move& move) const;
    wire::PacketWriter potsMessage() const;
    wire::PacketWriter streetMessage(Street street) const;
    wire::PacketWriter showdownMessage(const Member& viewer) const;
    wire::PacketWriter awardMessage(const Member& viewer, const Hand::Award& award);
    wire::PacketWriter buyInHintMessage(const Member& guest) const;
    static wire::PacketWriter playerInfoMessage(const Member* subject, int mid);

    static constexpr int kTurnSeconds = 16;

    Services& m_services;
    int m_id;
    const Level& m_level;
    std::list<Member> m_members;

    Phase m_phase = Phase::Waiting;
    std::optional<Hand> m_hand;
    std::deque<Hand::Award> m_awards;
    bool m_wentToShowdown = false;
    int m_button = kNoSeat;
    int m_handsPlayed = 0;

    Step m_step = nullptr;
    Millis m_stepAt{};
};

} // namespace gamehall::server
