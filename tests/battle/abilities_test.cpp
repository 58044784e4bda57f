/*
 * Stages small fights in an Arena and checks on which ticks troops are hit, for how much, and what
 * health, speed, marks or position they end with. Ticks run only forward, so the checks stand in
 * the order of time. A time of 1 in the rows and parameters is 40 ticks, and a tile is 0.6 long.
 * An unchanged Fighter in reach of an enemy swings on tick 1 and strikes on 11 and 52, which is
 * the base for reading the other ticks.
 */
#include <gmock/gmock.h>

#include "battle/arena/arena.h"

namespace plinth::test {
namespace {

using enum AbilityScript;
using enum DamageEffectType;
using enum ProjectileTrack;

Fighter Dummy(float x, float z) { return Fighter().Harmless().At(x, z); }
float SpeedOf(const Unit& unit) { return unit.Float(PropertyKey::UnitMovementSpeed).Value(); }

TEST(Attack, DealsWhatTheWeaponAndTheAbilitiesOfBothSidesMakeOfIt) {
    // Shot points are shares of a swing of 20 ticks: 0.25 and 1 strike 5 and 20 ticks in, on 6 and
    // 21, and 0.25 again on 47. The point at 0 brings no hit, yet the 100 is split in three.
    // Critical fails on the first roll, 23, and doubles on the second, 84; the pavise then takes
    // off 30 percent, so 200 becomes 140.
    const struct {
        const char* what;
        Fighter attacker;
        Fighter defender;
        Hits expected;
    } cases[] = {
        {"plain", Fighter(), Dummy(0, 1), {{11, 100}, {52, 100}}},
        {"shared among shots",
         Fighter().Set(&UnitTableData::AttackShotpoints, {0, 0.25f, 1}),
         Dummy(0, 1),
         {{6, 33}, {21, 33}, {47, 33}}},
        {"a flyer is out of a swordsman's reach", Fighter(), Dummy(0, 1).Flying(), {}},
        {"crude", Fighter().With(AbilCrude), Dummy(0, 1), {{11, 100}, {52, 100}}},
        {"longbow", Fighter().Shooting(Persistent).With(AbilLongbow), Dummy(0, 3), {{11, 100}, {52, 100}}},
        {"a script without a class", Fighter().With(AbilTaunt), Dummy(0, 1), {{11, 100}, {52, 100}}},
        {"critical from a roll of 84",
         Fighter().With(AbilCritical, {"25"}),
         Dummy(0, 1),
         {{11, 100}, {52, 200, Increase}}},
        {"pavise against shots",
         Fighter().Shooting(Persistent).With(AbilCritical, {"25"}),
         Dummy(0, 3).With(AbilPavise, {"30"}),
         {{11, 70}, {52, 140, Increase}}},
        {"pavise against blows", Fighter(), Dummy(0, 1).With(AbilPavise, {"30"}), {{11, 100}, {52, 100}}},
        {"spear against a giant",
         Fighter().With(AbilSpearman, {"300"}),
         Dummy(0, 1).Giant(),
         {{11, 300, Increase}, {52, 300, Increase}}},
        {"spear against a giant building",
         Fighter().With(AbilSpearman, {"300"}),
         Dummy(0, 1).Giant().Set(&UnitTableData::Sort, {"Ground", "Building"}),
         {{11, 100}, {52, 100}}},
        // Two ticks to set off, nine steps of 0.3 to come within 0.4.
        {"missile", Fighter().Shooting(Missile), Dummy(0, 3), {{22, 100}}},
        // 34 ticks from a height of 0.74 over 4 to the ground.
        {"parabola", Fighter().Shooting(Parabola), Dummy(0, 3), {{45, 100}}},
        {"ray from afar", Fighter().Shooting(Ray), Dummy(0, 3), {}},
        {"ray at point blank",
         Fighter().Shooting(Ray).Set(&UnitTableData::LaunchOffsetZ, 5),
         Dummy(0, 3),
         {{12, 100}, {53, 100}}},
        {"satellite", Fighter().Shooting(Satellite), Dummy(0, 3), {}},
    };
    for (const auto& [what, attacker, defender, expected] : cases) {
        Arena arena({attacker}, {defender});
        arena.RunTo(60);
        EXPECT_EQ(arena.HitsOn(arena.Red()), expected) << what;
    }
}

TEST(Attack, SplashesTheEnemiesThatTouchTheCircleAndShowsTheAbilityOnEach) {
    for (const AbilityScript script : {AbilMageMeteor, AbilDragonBombing}) {
        // A radius of 1.2 and a body of 0.3 reach 1.5.
        Arena arena({Fighter().Shooting(Persistent).Damage(100, 2).With(script), Dummy(-1, 3)},
                    {Dummy(0, 3), Dummy(1.4f, 3), Dummy(0, 4.6f)});
        arena.RunTo(11);
        // The enemies are 0, 1.4 and 1.6 from the target, so only the third is out of reach. The
        // friend is 1 away and is spared for its side, not its distance.
        EXPECT_EQ(arena.Red(0).Health(), 900);
        EXPECT_EQ(arena.Red(1).Health(), 900);
        EXPECT_EQ(arena.Red(2).Health(), 1000);
        EXPECT_EQ(arena.Blue(1).Health(), 1000);
        EXPECT_EQ(arena.AbilityHits(), 2);
    }
}

TEST(Attack, NeverWrapsHealthRound) {
    Arena arena({Fighter().Damage(2'000'000'000), Fighter().Damage(2'000'000'000).At(1, 1)}, {Dummy(0, 1)});
    arena.RunTo(11);
    // The first blow leaves -1,999,999,000; the second would pass the lowest int, so health stops
    // there.
    EXPECT_EQ(arena.Red().Health(), std::numeric_limits<int>::min());
    EXPECT_TRUE(arena.Red().IsDead());
}

TEST(Targeting, EachKindOfTroopHasItsOwnTaste) {
    const std::vector<Fighter> enemies{Dummy(0, 2), Dummy(1, 3).Health(500), Dummy(-1, 3).Health(500),
                                       Fighter().Shooting(Missile).Harmless().At(0, 8)};
    // The number is the index in enemies. The rogue passes over the nearest, with 1000 health, for
    // one with 500, and of the two equal ones takes the later. Only the werewolf with an ambush
    // goes for the shooter 8 away.
    const std::pair<Fighter, int> cases[] = {
        {Fighter(), 0},
        {Fighter().Set(&UnitTableData::Script, UnitScript::TheRogue), 2},
        {Fighter().Set(&UnitTableData::Script, UnitScript::TheWerewolf), 0},
        {Fighter().Set(&UnitTableData::Script, UnitScript::TheWerewolf).With(AbilAmbush, {"200"}), 3},
    };
    for (const auto& [hunter, prey] : cases) {
        Arena arena({hunter}, enemies);
        arena.RunTo(1);
        EXPECT_EQ(arena.Blue().Target(), &arena.Red(prey)) << prey;
    }
}

TEST(Ambush, HidesItsUnitUntilItsFirstStrike) {
    Arena arena({Fighter().With(AbilAmbush, {"250"})}, {Fighter().At(0, 1)});
    arena.RunTo(60);
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{11, 250, Increase}, {52, 100}}));
    // The enemy can start its swing only once the strike on 11 has shown the unit, so it lands ten
    // ticks later.
    EXPECT_EQ(arena.HitsOn(arena.Blue()), (Hits{{21, 100}}));
    EXPECT_EQ(arena.Casts(), 1);
}

TEST(SuckBlood, HealsAShareOfEachHitUpToTheMaximum) {
    Arena arena({Fighter().With(AbilSuckBlood, {"20"})}, {Dummy(0, 1)});
    arena.Blue().SetHealth(970);
    arena.RunTo(11);
    EXPECT_EQ(arena.Blue().Health(), 990);
    arena.RunTo(52);
    EXPECT_EQ(arena.Blue().Health(), 1000);
}

TEST(IceArrow, SlowsWithoutStackingAndWearsOff) {
    Arena arena({Fighter().Shooting(Persistent).Health(200).With(AbilIceArrow, {"2", "50", "50"}), Dummy(0, -8)},
                {Fighter().Walking("Medium").At(0, 1)});
    arena.RunTo(93);
    // Chilled 9 ticks into its swing, which become 18 of the 20 that it now takes; then one blow every 81.
    EXPECT_EQ(arena.HitsOn(arena.Blue()), (Hits{{12, 100}, {93, 100}}));
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{11, 100}, {52, 100}, {93, 100}}));

    arena.RunTo(171);
    // Half of 1.35 after three arrows, where stacking would leave an eighth. The blow on 93 killed
    // the archer, so the chill of that tick is the last; its 80 ticks, 93 included, run out in
    // 172.
    EXPECT_FLOAT_EQ(SpeedOf(arena.Red()), 0.675f);
    arena.RunTo(172);
    EXPECT_FLOAT_EQ(SpeedOf(arena.Red()), 1.35f);
}

TEST(IceArrow, StopsTheSwingOfAWeaponSlowedByAllOrMoreUntilItWearsOff) {
    for (const char* slow : {"100", "150"}) {
        // A single shot at 11 stops the swing 9 ticks in, for the 80 ticks of the chill.
        Arena arena({Fighter()
                         .Shooting(Persistent)
                         .Set(&UnitTableData::AttackInterval, 10)
                         .With(AbilIceArrow, {"2", "0", slow})},
                    {Fighter().At(0, 1)});
        arena.RunTo(140);
        // The swing goes on from where it stopped: the one tick it lacked comes after the pause,
        // on 91 and not on 101. A slowdown of 150 is a full stop like 100.
        EXPECT_EQ(arena.HitsOn(arena.Blue()), (Hits{{91, 100}, {132, 100}})) << slow;
    }
}

TEST(Ricochet, BouncesToTheNearestEnemyNotYetHit) {
    Arena arena({Fighter().Shooting(Missile).With(AbilRicochet, {"2", "3", "0.5"})},
                {Dummy(0, 3), Dummy(1, 3), Dummy(2.8f, 3), Dummy(4, 3)});
    arena.RunTo(50);
    // Each of the two bounces halves the damage: 100, 50, 25. From the second enemy the first is
    // nearer, 1 against 1.8, but was hit already. The fourth is close to the third and is spared
    // because no bounce is left.
    const int expectedHealth[] = {900, 950, 975, 1000};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(arena.Red(i).Health(), expectedHealth[i]) << i;
}

TEST(SnowCrash, SpendsItsUnitToHurtAndStun) {
    Arena arena({Fighter().With(AbilSnowCrash, {"2", "1"}), Dummy(0, 2)}, {Fighter().At(0, 1), Dummy(0, -1.6f)});
    arena.RunTo(70);
    EXPECT_FALSE(arena.Blue().Alive());
    EXPECT_EQ(arena.HitsOn(arena.Red(0)), (Hits{{11, 100}}));
    EXPECT_EQ(arena.HitsOn(arena.Red(1)), Hits{});
    // The stun covers the ticks 11 to 50, and a new swing takes ten more.
    EXPECT_EQ(arena.HitsOn(arena.Blue(0)), Hits{});
    // Unlike a chill, a stun throws the swing away: the enemy starts over on 51 and turns to the
    // other troop.
    EXPECT_EQ(arena.HitsOn(arena.Blue(1)), (Hits{{61, 100}}));
}

TEST(SnowCrash, LeavesTheDeadDead) {
    // The first is spent with health to spare, and later in the same tick the second goes off beside it.
    Arena arena({Fighter().With(AbilSnowCrash, {"2", "1"}), Dummy(0, -8)}, {Fighter()
                                                                                .With(AbilSnowCrash, {"2", "1"})
                                                                                .Set(&UnitTableData::Radius, 0.1f)
                                                                                .Set(&UnitTableData::AttackRange, 3)
                                                                                .At(0, 1.4f),
                                                                            Dummy(0, -1)});
    arena.RunTo(11);
    // The second blast still hits the body for 100, but must neither revive nor stun it.
    EXPECT_EQ(arena.HitsOn(arena.Blue()), (Hits{{11, 100}}));
    EXPECT_TRUE(arena.Blue().IsDead());
    EXPECT_FALSE(arena.Blue().HasMark(EntityMark::Trapped));
}

TEST(ThunderClap, ThrowsUpAllButGiantsWhenItsChanceComesUp) {
    for (const auto& [chance, thrown] : {std::pair("100", true), std::pair("0", false)}) {
        Arena arena({Fighter().Damage(100, 2).With(AbilThunderClap, {chance, "0.21"})},
                    {Dummy(0, 1), Dummy(1, 1).Giant()});
        // 0.185 upward in the first tick and 0.025 less in each of the next: down again in the sixteenth.
        arena.RunTo(26);
        EXPECT_EQ(arena.Red(0).State() == EntityState::Floating, thrown);
        EXPECT_EQ(arena.Red(1).Position().y, 0);
        // The cast is announced whether or not the chance comes up.
        EXPECT_EQ(arena.Casts(), 1);
        arena.RunTo(27);
        EXPECT_NE(arena.Red(0).State(), EntityState::Floating);
        EXPECT_EQ(arena.Red(0).Position().y, 0);
    }
}

TEST(ThunderClap, ItsVictimStillLandsWhenStunnedInMidAir) {
    Arena arena({Fighter().Damage(100, 2).With(AbilThunderClap, {"100", "0.21"}),
                 Fighter().At(0, 2).Set(&UnitTableData::AttackShotpoints, {0.75f}).With(AbilSnowCrash, {"2", "1"})},
                {Dummy(0, 1)});
    // The second troop strikes at 0.75 of its swing, 15 ticks in, while the victim is still up
    // from the throw on 11.
    arena.RunTo(16);
    EXPECT_EQ(arena.Red().State(), EntityState::Floating);
    EXPECT_TRUE(arena.Red().HasMark(EntityMark::Trapped));
    arena.RunTo(27);
    // The stun lasts until 55, so the fall has to go on under it.
    EXPECT_EQ(arena.Red().Position().y, 0);
}

TEST(Charge, GathersSpeedThenRamsAndScatters) {
    Arena arena({Fighter().Walking("Medium").At(0, -8).With(AbilCharge, {"1", "100", "250", "2", "0.1", "0.21"})},
                {Dummy(0, 0), Dummy(1, 0.5f).Giant()});
    arena.RunTo(20);
    // Half of the 40 ticks of the run-up have passed, so half of the 100 percent is gained.
    EXPECT_FLOAT_EQ(SpeedOf(arena.Blue()), 1.35f * 1.5f);

    int tick = 20;
    while (arena.Red().Health() == 1000 && tick < 200) arena.RunTo(++tick);
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{tick, 250, Increase}}));
    EXPECT_FLOAT_EQ(SpeedOf(arena.Blue()), 1.35f);

    arena.RunTo(tick + 16);
    // The victim flies for 16 ticks and is pushed 0.1 along the charge in each; the giant does not
    // move.
    EXPECT_NEAR(arena.Red(0).Position().z, 16 * 0.1f, 0.001f);
    EXPECT_EQ(arena.Red(1).Position(), (Vec3{1, 0, 0.5f}));
}

TEST(Bloodlust, QuickensTheHealthiestFriendWhoHasNoneYet) {
    Arena arena({Dummy(0, -1).With(AbilBloodlust, {"1", "5", "20", "100"}), Fighter().Health(2000)}, {Dummy(0, 1)});
    arena.RunTo(41);
    // Twice the attack speed halves the swing and the wait: 5 ticks to the strike, then 21 from
    // one to the next.
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{6, 100}, {27, 100}}));
    EXPECT_FALSE(arena.Blue(0).HasBuff(2001));
    arena.RunTo(42);
    // The next cast comes 41 ticks after the first. The friend still has the buff, so the caster,
    // the only other troop, gets it.
    EXPECT_TRUE(arena.Blue(0).HasBuff(2001));
}

TEST(Bloodlust, HoldsBackTheFriendWhoseWeaponItStopsUntilItWearsOff) {
    Arena arena({Dummy(0, -1).With(AbilBloodlust, {"10", "2", "0", "-100"}), Fighter().Health(2000)}, {Dummy(0, 1)});
    arena.RunTo(140);
    // Stopped on its first tick, before its swing has begun, for 80.
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{90, 100}, {131, 100}}));
}

TEST(Bloodlust, SurvivesFallingOnATroopDestroyedInTheSameTick) {
    Arena arena({Dummy(0, 0).Health(2000), Dummy(0, -1).With(AbilBloodlust, {"1", "5", "20", "100"})}, {Dummy(0, 8)});
    // Death with a timestamp already past has the troop destroyed in the first tick, the same in
    // which the healthiest friend is chosen.
    arena.Blue(0).SetState(EntityState::Death);
    arena.Blue(0).SetTimestamp(-1);
    arena.RunTo(41);
    EXPECT_FALSE(arena.Blue(0).Alive());
    EXPECT_TRUE(arena.Blue(0).HasBuff(2001));
    EXPECT_FALSE(arena.Blue(1).HasBuff(2001));
}

TEST(Nourish, GivesToTheWorstWoundedAndRestsByTheSizeOfTheGift) {
    Arena arena(
        {Dummy(0, 0).Health(400).With(AbilNourish, {"5", "98", "10", "1"}), Dummy(1, 0), Dummy(-1, 0).Health(100)},
        {Dummy(0, 8)});
    arena.Blue(1).SetHealth(900);
    arena.Blue(2).SetHealth(80);
    arena.RunTo(200);
    // A gift is a tenth of the giver's full 400, or less if less is missing. The rest shrinks with
    // it: 21 ticks after 20, 41 after 40. The troop with 80 of 100 goes first although it lacks
    // less than the one with 900 of 1000, which gets no more once it is at 980, or 98 percent.
    EXPECT_EQ(arena.HitsOn(arena.Blue(2)), (Hits{{1, -20, Healing}}));
    EXPECT_EQ(arena.HitsOn(arena.Blue(1)), (Hits{{22, -40, Healing}, {63, -40, Healing}}));
    EXPECT_EQ(arena.Blue(0).Health(), 300);
}

TEST(WolfPack, CountsTheOtherTroopsOfItsOwner) {
    Arena arena({Fighter().With(AbilWolfPack, {"10"}), Dummy(2, -5), Dummy(-2, -5)}, {Dummy(0, 1), Dummy(0, 8)});
    arena.RunTo(11);
    arena.Blue(1).SetHealth(0);
    arena.RunTo(52);
    // Ten percent for each other living troop: two at first, one after the death. The Nexus does
    // not count.
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{11, 120}, {52, 110}}));
}

TEST(Frenzy, TurnsLostHealthIntoSpeed) {
    Arena arena({Fighter().Walking("Medium").With(AbilFrenzy, {"200", "40"})}, {Dummy(0, 1)});
    arena.Blue().SetHealth(500);
    arena.RunTo(30);
    // Half the health is gone, so half of each bonus applies: 100 of the 200 percent for the
    // attack, 20 of the 40 for walking.
    EXPECT_EQ(arena.HitsOn(arena.Red()), (Hits{{6, 100}, {27, 100}}));
    EXPECT_FLOAT_EQ(SpeedOf(arena.Blue()), 1.35f * 1.2f);
}

TEST(BadRow, IsNamedInTheError) {
    const std::pair<Fighter, const char*> cases[] = {
        {Fighter().Set(&UnitTableData::Script, UnitScript{7}), "UnitTableData row 1001 has the unknown script 7"},
        {Fighter().Set(&UnitTableData::AttackShotpoints, {}), "UnitTableData row 1001 has no shot points"},
        {Fighter().Shooting(ProjectileTrack{5}), "UnitTableData row 1001 has the unknown track 5"},
        {Fighter().Shooting(Missile).Set(&UnitTableData::Projectile, 9), "ProjectileTableData has no row 9"},
        {Fighter().With(AbilPavise, {"lots"}), "AbilityTableData row 2008 needs a number in Param0"},
    };
    for (const auto& [fighter, message] : cases) {
        // Building the arena is part of the call, so the error may come at any moment from loading
        // to tick 11.
        const auto fight = [blue = fighter] { Arena({blue}, {Dummy(0, 1)}).RunTo(11); };
        EXPECT_THAT(fight, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

}  // namespace

}  // namespace plinth::test
