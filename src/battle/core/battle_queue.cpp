/*
 * Holds the agents of both sides and decides who has won the battle under the rules of its mode.
 * Each side has an opened and a closed stack: NextRound moves beaten or spent agents from one to
 * the other, and Result judges by the stacks and the list of round winners. Init must precede the
 * adding of agents, because it empties everything.
 */
#include "battle/core/battle_queue.h"

#include <algorithm>

namespace plinth {
namespace {

template <class Stack>
void MoveTop(Stack& from, Stack& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
}

}  // namespace

BattleQueue& BattleQueue::Instance() {
    static BattleQueue queue;
    return queue;
}

void BattleQueue::Init(BattleQueueMode mode) {
    *this = {};
    _mode = mode;
    _isFresh = true;
}

// Agents are taken from the back, so the last one added is the first to be closed. Each sits in
// its own allocation, so pointers to it survive moves between the stacks.
void BattleQueue::AddBlue(Agent agent) { _blue.opened.push_back(std::make_unique<const Agent>(std::move(agent))); }
void BattleQueue::AddRed(Agent agent) { _red.opened.push_back(std::make_unique<const Agent>(std::move(agent))); }

void BattleQueue::NextRound(kAlliance victory) {
    _blue.EndRound(_mode, victory == kAlliance::Blue);
    _red.EndRound(_mode, victory != kAlliance::Blue);
    _victoryStack.push_back(victory);
}

kAlliance BattleQueue::Result() const {
    using enum kAlliance;
    const auto blueWins = std::ranges::count(_victoryStack, Blue);
    // Whatever is not a win for blue counts for red, as in NextRound.
    const auto redWins = VictoryCount() - blueWins;
    const bool blueIsOut = _blue.opened.empty();
    const bool redIsOut = _red.opened.empty();

    switch (_mode) {
        case BattleQueueMode::CloseFight:
            if (blueIsOut && redIsOut) return blueWins > redWins ? Blue : Red;
            break;
        case BattleQueueMode::BestOf:
            // Integer division: with a count of 3 the second win decides, with 4 it takes a third.
            if (blueWins > _blue.Count() / 2) return Blue;
            if (redWins > _red.Count() / 2) return Red;
            // An even split leaves nobody for a decider, and like a tie it goes to red.
            if (blueIsOut || redIsOut) return Red;
            break;
        case BattleQueueMode::KOF:
            // Only the loser's agent retires in this mode, so the side that runs out has lost.
            if (blueIsOut || redIsOut) return blueIsOut ? Red : Blue;
            break;
        case BattleQueueMode::Conquest:
            // Here the winner's agent retires, so the side that runs out first has won.
            if (blueIsOut || redIsOut) return blueIsOut ? Blue : Red;
            break;
    }
    return Clear;
}

void BattleQueue::Restore() {
    _isFresh = false;
    _blue.Restore();
    _red.Restore();
    _victoryStack.clear();
}

void BattleQueue::Side::EndRound(BattleQueueMode mode, bool won) {
    // Remembered before the move, after which another agent may be on top.
    last = Current();
    // The winner stays in KOF and the loser in Conquest; in the other modes both retire.
    const bool stays = mode == (won ? BattleQueueMode::KOF : BattleQueueMode::Conquest);
    if (last && !stays) MoveTop(opened, closed);
}

// Moving back from the top undoes the closings in reverse: if C and then B were closed, B returns
// first and C ends on top again.
void BattleQueue::Side::Restore() {
    while (!closed.empty()) MoveTop(closed, opened);
    last = nullptr;
}

}  // namespace plinth
