/*
 * Turns an opponent's description into a full side: a lesson is decoded and laid out, a player's
 * share code is read into the deck, and a missing lesson or unreadable code falls back to a
 * generated formation.
 */
#include "data/opponents/opponent_ball.h"

#include "data/opponents/formation_rules.h"
#include "data/opponents/lesson_data.h"
#include "data/rules/share_code.h"

namespace plinth {

Agent OpponentBall::ToAgent(RandomX& random) const {
    Agent agent;
    const LessonTableData* lesson = Type == OpponentType::Template ? LessonData::Get(Template) : nullptr;
    if (lesson) {
        agent = GameHelper::Base64ToAgent(lesson->Base64);
        GameHelper::DecideFormation(agent, *lesson, random);
    } else if (Type != OpponentType::Player || !GameHelper::Base64ToDeck(Url, agent.TheDeck, agent.Cards)) {
        GameHelper::DecideFormation(agent, GameConstant::DECK_CAPACITY, random);
    }
    agent.BecomeOpponent(Name);
    return agent;
}

}  // namespace plinth
