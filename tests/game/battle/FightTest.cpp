/*
 * Lets units walk, aim and strike by themselves, and watches the health of their victims or the
 * target, turn and speeds of their views. The parameterised suite sets one type at a time against
 * a passive victim and counts its hits in multiples of its power. The tests after it build single
 * situations, such as blocked ways, dying targets, pauses, upgrades and reused views. FightTest
 * has no set-up of its own, so those tests open the arena or start a game themselves, and they
 * change a type's stats before they place units of it. Pauses and upgrades reach the units as
 * raised events.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/LoopingClip.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/battle/tasks/Turning.h"
#include "game/battle/weapons/HealthWeapon.h"
#include "game/battle/weapons/SpinningWeapon.h"
#include "game/battle/weapons/WeaponView.h"
#include "tests/game/battle/BattleTest.h"

namespace Game {
namespace {

using enum EntityUnitType;

/// Each type alone against something that does not fight back. These keep the shipped shapes, speeds and ranges.
class EveryUnitTest : public BattleTest, public testing::WithParamInterface<EntityUnitType> {
protected:
    // CountHits expects each change of health to be a whole multiple of the power. Critical hits
    // would make some larger, armor and defense would shrink those an ally takes, and regeneration
    // would add health in between, so all four are set to 0.
    void SetUp() override {
        StartTuned();
        SetWorkshop(WorkshopUpgrade::CriticalChance, 0);
        SetWorkshop(WorkshopUpgrade::Armor, 0);
        SetWorkshop(WorkshopUpgrade::DefensePercentage, 0);
        SetWorkshop(WorkshopUpgrade::HealthRegen, 0);
        OpenArena();
    }

    static void BuyAllOf(WorkshopUpgrade upgrade) {
        const WorkshopUpgradeData& data = *Configs().GetWorkshopUpgradeData(upgrade);
        SetWorkshop(upgrade, data.GetMultiplierValue(data.MaxLevel));
    }

    /// How many times its power the unit deals or heals within that many attacks' time of its first.
    float CountHits(int attacks, Vec2 place = {1, -3}) {
        // The healer works on its own side, so its victim is a spear, as it is for the enemy
        // types. The other allies get a tower.
        const bool heals = GetParam() == A5_Healer;
        const EntityUnitType victimType = Entity::IsAlly(GetParam()) && !heals ? E2_Tower : A1_Spear;
        MakeDummy(victimType);
        // Health worth a thousand hits outlasts the longest count, 60 attacks with two arms.
        Stats(victimType).BaseHealth = Stats(GetParam()).BasePower * 1000;
        const Unit victim = Put(victimType, {0, 0});
        // A full victim could not be healed. Half of the thousand leaves room for 500 heals.
        if (heals) victim->TakeDamage(victim->GetHealth() / 2, false);
        // A type that cannot walk starts at most 1.5 from the victim, in the same direction: {1,
        // -3} is about 3.16 away and becomes about {0.47, -1.42}.
        if (Stats(GetParam()).MoveSpeed == 0) place = Normalized(place) * std::min(glm::length(place), 1.5f);
        const Unit unit = Put(GetParam(), place);

        // Read before the first hit, so that hit is counted too.
        const float before = victim->GetHealth();
        EXPECT_TRUE(Player().WaitFor([&] { return victim->GetHealth() != before; }, 60));
        // Wait runs on unscaled time, hence the division by the scale: 60 attacks at a speed of 10
        // and a scale of 4 take 1.5 s.
        Wait(attacks / unit->GetAttribute()->GetAttackSpeed() / Time::Scale());
        // Healing raises the health, so the sign is turned to count heals as positive.
        const float hits = (before - victim->GetHealth()) / unit->GetAttribute()->GetPower() * (heals ? -1 : 1);
        EXPECT_NEAR(hits, std::round(hits), 0.05f) << "Each hit is worth the unit's power";
        return hits;
    }

    /// Two arms hit twice in a turn.
    static int Arms() { return GetParam() == A3_Blade || GetParam() == B2 ? 2 : 1; }
};

TEST_P(EveryUnitTest, WalksUpAndHitsOnceForEachAttack) {
    // The first hit and six more attacks make 7, or 6 when the last one falls just outside the
    // wait, and the band from 5.4 to 7.6 takes both. For two arms that means 11 to 15 hits.
    EXPECT_NEAR(CountHits(6) / Arms(), 6.5, 1.1);
}

TEST_P(EveryUnitTest, HitsWhatIsPressedAgainstIt) {
    // The distance between the middles is the unit's own radius plus 0.25. At least 5 hits are
    // asked for, and the 0.1 below that allows for float error.
    EXPECT_GE(CountHits(6, {0, -Stats(GetParam()).Radius - 0.25f}), 4.9);
}

TEST_P(EveryUnitTest, KeepsHittingAtTheHighestSpeedsAndRange) {
    BuyAllOf(WorkshopUpgrade::AttackRange);
    BuyAllOf(WorkshopUpgrade::ProjectileSpeed);
    const CardConfigs& cards = Configs().cardConfigs;
    Run().cardModifierData.cardValues[CardEnum::Range] =
        cards.GetCardData(CardEnum::Range).GetStatValue(cards.MaxLevel());
    // A speed of 10 at a scale of 4 makes 40 attacks in a real second, which is 40/60 of one in a
    // frame of 1/60 s.
    Stats(GetParam()).BaseAttackSpeed = 10;
    Time::SetScale(4);
    // A frame then lasts two thirds of an attack, and the tree takes a frame or two between attacks.
    EXPECT_GE(CountHits(60, {3, -9}), 14);
}

// The lambda names each case after its enum value, so a failure reads as A1_Spear and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Types, EveryUnitTest,
                         testing::Values(A1_Spear, A2_Bow, A3_Blade, A4_Wizard, A5_Healer, A6_Thieft, E1_Warrior,
                                         E2_Tower, E3_Archer, E4_Axe, E5_Onager, E6_Scorpion, E7_Hammer, B1_Warrior, B2,
                                         B3, B4),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

using FightTest = BattleTest;

TEST_F(FightTest, EveryMeleeWeaponReachesAsFarAsItsUnitsRange) {
    for (const EntityUnitType type : {A1_Spear, A3_Blade, A6_Thieft, E1_Warrior, E4_Axe, E7_Hammer, B1_Warrior, B2}) {
        for (const float distance : {0.3f, 0.6f, 1.0f, 2.5f}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(type), distance));
            OpenArena();
            const EntityUnitType victimType = Entity::IsAlly(type) ? E2_Tower : A2_Bow;
            MakeDummy(victimType);
            Stats(type).AttackDistance = distance;
            // The attacker cannot walk and the victim is a dummy, so neither closes the gap. A hit
            // then shows that the weapon itself reaches that far.
            Stats(type).MoveSpeed = 0;
            const Unit victim = Put(victimType, {0, 0});
            victim->SetPosition(Vec3(0));
            // From middle to middle this is both radii and the attack distance, less 0.01 to be
            // just inside. For a distance of 0.3 the edges are 0.29 apart. SetPosition then places
            // the units exactly there.
            const float edgeOfRange = Stats(type).Radius + distance + Stats(victimType).Radius - 0.01f;
            Put(type, {0, -5})->SetPosition({0, -edgeOfRange, 0});
            EXPECT_TRUE(WaitForHit(*victim));
        }
    }
}

TEST_F(FightTest, ASpearStrikesTheBrickThatStandsBetweenItAndItsTarget) {
    OpenArena();
    MakeDummy(E2_Tower);
    Stats(A1_Spear).AttackDistance = 0.2f;
    // The tower's middle is the nearer, but the way to it leads over the brick's corner.
    const auto brick = PutBrick({.position = {0.75f, 1.1f}, .baseHealth = 3, .isLarge = true});
    // From the spear at {0.2, 0} the middle of the tower is about 1.03 away and that of the brick
    // about 1.23.
    const Unit tower = Put(E2_Tower, {-0.31f, 0.9f});
    Put(A1_Spear, {0.2f, 0});
    // A spear that got stuck at the brick would never touch the tower and would run out the 20 s.
    EXPECT_TRUE(WaitForHit(*tower, 20));
}

TEST_F(FightTest, ALoneAllyOfAnyKindClearsEveryShippedLayout) {
    StartTuned();
    SetWorkshop(WorkshopUpgrade::Power, 1e6f);
    // Layouts that differ only in their health share the name up to the number.
    std::map<std::string, LevelDataStruct> levelOfLayout;
    for (const EpisodeData& episode : Configs()._episodeConfigs) {
        for (const LevelDataStruct& level : episode.LevelDatas) {
            const std::string& name = Configs().levelLayouts[level.presetID].name;
            // The name is cut at its last underscore, and of the levels that share the rest, the
            // last one met stays in the map. A name without an underscore is kept whole, since
            // rfind then returns npos.
            levelOfLayout[name.substr(0, name.rfind('_'))] = level;
        }
    }
    for (const auto& [layout, level] : levelOfLayout) {
        for (const EntityUnitType type : {A1_Spear, A2_Bow, A3_Blade, A4_Wizard, A6_Thieft}) {
            // This overwrites the first episode's list, which is why the levels were copied into
            // the map beforehand. The level and the start unit must be set before NewGame, and the
            // two switches after it, on the run that it starts.
            Configs()._episodeConfigs.front().LevelDatas = {level};
            Configs().startUnit = type;
            NewGame();
            Run().isAllyInvincible = true;
            Run().isAllowCheckEndLevel = false;
            // The limit of 30 s begins again whenever the number of enemies falls, so a crowded
            // layout gets more time in all.
            while (const int left = Run().EnemyCount()) {
                ASSERT_TRUE(Player().WaitFor([=] { return Run().EnemyCount() < left; }, 30))
                    << EnumName(type) << " stalls in " << layout;
            }
        }
    }
}

TEST_F(FightTest, AUnitGoesOnWhenItsTargetDiesMidAttackAndItsViewIsUsedAgain) {
    OpenArena();
    MakeDummy(E1_Warrior);
    const Unit first = Put(E1_Warrior, {0, 0.9f});
    const Unit spear = Put(A1_Spear, {0, 0});
    const float mass = spear->View()->Rigidbody2D().Mass();
    ASSERT_TRUE(Player().WaitFor([&] { return spear->View()->IsAttacking; }));
    // A unit weighs 20 times its usual mass while it attacks and has to get its own mass back when
    // the attack breaks off.
    EXPECT_EQ(spear->View()->Rigidbody2D().Mass(), 20 * mass);

    first->Dead(true);
    // The new warrior has the ID of the dead one but stands elsewhere. A spear that went by the ID
    // alone could take it for the old target and go on with the old attack.
    const Unit second = Put(E1_Warrior, {3, -2});
    ASSERT_EQ(second->GetID(), first->GetID());
    Wait(0.1);
    EXPECT_EQ(spear->View()->Rigidbody2D().Mass(), mass);
    EXPECT_TRUE(WaitForHit(*second));
}

TEST_F(FightTest, AUnitLooksAgainForTheNearestEveryHalfSecondAndAtOnceWhenItsTargetIsGone) {
    OpenArena();
    MakeDummy(E1_Warrior);
    // At this speed the spear hardly moves, so its distances to the two warriors stay close to 6
    // and 1.5.
    Stats(A1_Spear).MoveSpeed = 0.2f;
    const Unit far = Put(E1_Warrior, {0, 6});
    const Unit spear = Put(A1_Spear, {0, 0});
    EntityView& view = *spear->View();
    ASSERT_TRUE(Player().WaitFor([&] { return view.GetTarget() == far; }));

    const Unit near = Put(E1_Warrior, {1.5f, 0});
    // Starts a new half second at a known moment: after 0.45 s the old target still holds, and
    // after 0.55 s the search has found the nearer one.
    view.searchTargetTimer = 0;
    Wait(0.45);
    EXPECT_EQ(view.GetTarget(), far);
    Wait(0.1);
    EXPECT_EQ(view.GetTarget(), near);

    near->Dead(false);
    // The last search was a moment ago, so a change within two frames cannot come from the timer.
    Player().RunFrames(2);
    EXPECT_EQ(view.GetTarget(), far);
}

TEST_F(FightTest, AUnitTurnsSmoothlyAndFasterForAHigherRotateSpeed) {
    std::vector<float> left;
    for (const float rotateSpeed : {2.0f, 8.0f}) {
        OpenArena();
        MakeDummy(A1_Spear);
        Stats(E2_Tower).RotateSpeed = rotateSpeed;
        // With an attack speed of 0 the tower only has to turn, and no attack interferes with the
        // angles.
        Stats(E2_Tower).BaseAttackSpeed = 0;
        // A quarter turn away.
        Put(A1_Spear, {2, 0});
        const EntityView& tower = *Put(E2_Tower, {0, 0})->View();
        ASSERT_TRUE(Player().WaitFor([&] { return tower.GetTarget() != nullptr; }));
        Wait(0.1);
        // This is the angle still to go, out of about 90 degrees, shortly after the tower got its
        // target. The faster tower must be more than 5 degrees ahead by then.
        left.push_back(tower.GetTargetFacingAngle());
        Wait(2);
        EXPECT_LT(tower.GetTargetFacingAngle(), 1e-3f) << rotateSpeed;
    }
    EXPECT_GT(left[0], 3) << "Smoothly, not at once";
    EXPECT_LT(left[0], 85);
    EXPECT_LT(left[1], left[0] - 5);
}

TEST_F(FightTest, AUnitWithinThreeDegreesOfFacingItsTargetFacesItAtOnce) {
    OpenArena();
    MakeDummy(A1_Spear);
    Stats(E2_Tower).BaseAttackSpeed = 0;
    Put(A1_Spear, {0.5f, 2});
    EntityView& tower = *Put(E2_Tower, {0, 0})->View();
    ASSERT_TRUE(Player().WaitFor([&] { return tower.GetTarget() != nullptr; }));
    const float towardTarget = SignedAngle(kUp, tower.GetTarget()->GetPosition() - tower.Object().Position());
    const auto degreesLeft = [&] {
        // The rotation that remains between the wanted and the actual one. A quaternion and its
        // negative mean the same turn, hence the absolute value of w, and atan2 stays exact near
        // 0, where an arccosine would lose the digits that the limit of 1e-4 needs.
        const Quat turn = glm::inverse(RotationZ(towardTarget)) * tower.Model->Rotation();
        return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
    };
    for (const float away : {2.9f, -2.9f, 3.1f, -3.1f}) {
        SCOPED_TRACE(away);
        tower.Model->SetRotation(RotationZ(towardTarget + away));
        // The smoothing keeps its speed here between calls. Without the reset, the turn of one
        // case would run on into the next.
        tower.smoothVelocityRotation = Quat(0, 0, 0, 0);
        // One physics step, called directly: 2.9 degrees must be gone after it, while 3.1 must
        // have shrunk but not vanished.
        _BehaviourTree::TurnToward(tower, *tower.GetTarget(), Time::kPhysicsStep);
        if (std::abs(away) < 3) {
            EXPECT_LT(degreesLeft(), 1e-4f);
        } else {
            EXPECT_GT(degreesLeft(), 0.01f) << "Smoothly, not at once";
            EXPECT_LT(degreesLeft(), std::abs(away));
        }
    }
}

TEST_F(FightTest, AHealersSymbolThatIsPunchedAgainMidPunchSettlesAtItsOwnScale) {
    OpenArena();
    MakeDummy(A5_Healer);
    // Healers built with a symbol smaller than 1, so that a punch that settles at 1 is as wrong as one that drifts.
    static constexpr float kRest = 0.7f;
    using ObjectPooling::EntityPool;
    const auto pools = ObjectPooling::PoolsEntityController::Instance()->Object().GetAllInChildren<EntityPool>(true);
    EntityPool& pool = **std::ranges::find(pools, A5_Healer, &EntityPool::entityUnitType);
    // Views built by the old prefab may be waiting in the pool and would be handed out with the
    // old scale, so they go first.
    pool.Clear();
    // The old builder is copied into the lambda before the assignment replaces it, so the new one
    // can call it and then shrink the symbol.
    pool.prefab = [built = pool.prefab](SceneObject& root) -> EntityView& {
        EntityView& view = built(root);
        dynamic_cast<HealthWeapon&>(*view.weaponView)._healthCross->SetLocalScale(Vec3(kRest));
        return view;
    };

    auto& staff = dynamic_cast<HealthWeapon&>(*Put(A5_Healer, {0, 0})->View()->weaponView);
    SceneObject& cross = *staff._healthCross;
    ASSERT_FLOAT_EQ(cross.LocalScale().x, kRest);
    // Each punch begins 0.15 s after the one before, while the symbol is still off its scale. A
    // punch that took the scale it finds as the one to return to would not settle at 0.7.
    for (int punch = 0; punch < 4; ++punch) {
        staff.Fire();
        Wait(0.15);
        EXPECT_GT(std::abs(cross.LocalScale().x - kRest), 0.01f) << "The punch is under way";
    }
    Wait(1);
    // The punch is the same on every axis.
    EXPECT_FLOAT_EQ(cross.LocalScale().x, kRest);
}

TEST_F(FightTest, UnitsSpawnedOnOneSpotSeparateEvenDuringAPause) {
    for (const bool isPaused : {false, true}) {
        OpenArena();
        Raise(EventName::PAUSE_GAME, isPaused);
        std::vector<Unit> units;
        for (int i = 0; i < 6; ++i) units.push_back(Put(A1_Spear, {0, -3}));
        Wait(1.5);
        for (const Unit& a : units) {
            for (const Unit& b : units) {
                if (a != b) {
                    // Two radii apart means just touching, so 1.8 allows a pair to overlap by a
                    // tenth of that.
                    EXPECT_GT(glm::distance(a->GetPosition(), b->GetPosition()), 1.8f * a->GetColliderRadius());
                }
            }
        }
    }
}

TEST_F(FightTest, NobodyMovesOrStrikesDuringAPauseAndAllGoOnAfterIt) {
    for (const EntityUnitType type : {E1_Warrior, E3_Archer, E4_Axe, E7_Hammer, B1_Warrior}) {
        SCOPED_TRACE(EnumName(type));
        OpenArena();
        MakeDummy(A1_Spear);
        const Unit victim = Put(A1_Spear, {0, 0});
        const Unit striker = Put(type, {0, 0.95f});
        const Unit walker = Put(type, {0, 9});
        ASSERT_TRUE(WaitForHit(*victim));
        Raise(EventName::PAUSE_GAME, true);
        // Joins during the pause, on the victim's other side, so it has to start out paused. The
        // upgrade raised next must not set the fight going either.
        const Unit latecomer = Put(type, {0, -0.95f});
        Raise(EventName::UPGRADE_ATKSPD, A1_Spear);
        const float health = victim->GetHealth();
        const Vec3 walkerPlace = walker->GetPosition();
        const Vec3 latecomerPlace = latecomer->GetPosition();

        Wait(4);
        EXPECT_EQ(victim->GetHealth(), health);
        EXPECT_EQ(walker->GetPosition(), walkerPlace);
        EXPECT_EQ(latecomer->GetPosition(), latecomerPlace);

        Raise(EventName::PAUSE_GAME, false);
        EXPECT_TRUE(WaitForHit(*victim, 2));
        striker->Dead(false);
        walker->Dead(false);
        // Striker and walker are dead, and this second lets strikes of theirs that are still under
        // way land. The next hit then has to be the latecomer's.
        Wait(1);
        EXPECT_TRUE(WaitForHit(*victim, 3)) << "The latecomer fights too";
    }
}

TEST_F(FightTest, AViewThatWasPooledDuringAPauseComesBackAwake) {
    for (const EntityUnitType type : {E1_Warrior, E4_Axe, E7_Hammer}) {
        OpenArena();
        const Unit fallen = Put(type, {0, 3});
        Wait(1);
        Raise(EventName::PAUSE_GAME, true);
        // The unit dies in the pause, and the pause ends while its view is in the pool. The equal
        // ID below shows that the same view comes back; if it had stayed paused, the victim would
        // not be hit.
        fallen->Dead(true);
        Raise(EventName::PAUSE_GAME, false);

        const Unit victim = Put(A1_Spear, {0, 0});
        ASSERT_EQ(Put(type, {0, 2})->GetID(), fallen->GetID());
        EXPECT_TRUE(WaitForHit(*victim)) << EnumName(type);
    }
}

TEST_F(FightTest, AnAttackSpeedUpgradeReachesTheUnitsOnTheFieldAtOnce) {
    OpenArena();
    const Unit spear = Put(A1_Spear, {0, 0});
    Raise(EventName::UPGRADE_ATKSPD, A1_Spear);
    // No frame runs between the event and this check, so the event itself must pass the new speed
    // to the animator.
    EXPECT_FLOAT_EQ(spear->View()->animator->GetFloat(WeaponView::ATTACK_SPEED_MULTIPLIER), 1.05f);
}

TEST_F(FightTest, APauseHoldsEveryWeaponAndAnUpgradeDuringItWakesOnlyThePlainOnes) {
    OpenArena();
    const std::vector<EntityUnitType> types{A1_Spear, E4_Axe, A3_Blade, E7_Hammer};
    std::vector<Unit> units;
    for (std::size_t i = 0; i < types.size(); ++i) {
        Stats(types[i]).MoveSpeed = 0;
        units.push_back(Put(types[i], {-6.0f + 4 * i, 0}));
    }
    // The animator's attack speed, and that of the spin where the weapon spins.
    const auto speeds = [&] {
        std::vector<std::pair<float, float>> all;
        for (const Unit& unit : units) {
            const EntityView& view = *unit->View();
            const auto* spinning = dynamic_cast<const SpinningWeapon*>(view.weaponView);
            all.emplace_back(view.animator->GetFloat(WeaponView::ATTACK_SPEED_MULTIPLIER),
                             spinning ? spinning->_bladeAnimation->Speed() : -1.0f);
        }
        return all;
    };
    using Speeds = std::vector<std::pair<float, float>>;
    // The first two weapons are plain and have no spin, marked by -1; the last two spin.
    EXPECT_EQ(speeds(), (Speeds{{1, -1}, {1, -1}, {1, 1}, {1, 1}}));

    Raise(EventName::PAUSE_GAME, true);
    // A plain weapon is held through the animator's speed. A spinning one is held through its
    // spin, and its animator stays at 1.
    EXPECT_EQ(speeds(), (Speeds{{0, -1}, {0, -1}, {1, 0}, {1, 0}}));
    // The event writes the spear's new speed although the pause still holds, so it goes from 0 to
    // 1.05. The others are of other types and keep their values.
    Raise(EventName::UPGRADE_ATKSPD, A1_Spear);
    EXPECT_EQ(speeds(), (Speeds{{1.05f, -1}, {0, -1}, {1, 0}, {1, 0}}));

    Raise(EventName::PAUSE_GAME, false);
    // The resume gives the spear its upgraded speed, not the 1 it had before the pause.
    EXPECT_EQ(speeds(), (Speeds{{1.05f, -1}, {1, -1}, {1, 1}, {1, 1}}));
}

TEST_F(FightTest, AHealerTreatsTheWeakestFighterFirstAndThenItself) {
    OpenArena();
    Stats(A5_Healer).BasePower = 10;
    const Unit healer = Put(A5_Healer, {0, -3});
    const Unit scratched = Put(A1_Spear, {-1, -3});
    const Unit distant = Put(A1_Spear, {3, 3});
    // The healer has lost the most and the scratched spear is the closest, yet the distant spear
    // comes first, with the larger loss of the two fighters.
    healer->TakeDamage(50, false);
    scratched->TakeDamage(10, false);
    distant->TakeDamage(30, false);

    ASSERT_TRUE(Player().WaitFor([&] { return Lost(*distant) < 30; }));
    EXPECT_LT(glm::distance(healer->GetPosition(), distant->GetPosition()), 3.6f);
    // The 10 and the 50 are untouched so far.
    EXPECT_EQ(Lost(*scratched) + Lost(*healer), 60);
    ASSERT_TRUE(Player().WaitFor([&] { return Lost(*healer) < 50; }));
    // Once the healer's own loss shrinks, both spears must be full. At a power of 10 it needs five
    // heals for its 50.
    EXPECT_EQ(Lost(*scratched) + Lost(*distant), 0);
    EXPECT_TRUE(Player().WaitFor([&] { return healer->IsFullHealth(); }, 10));
}

}  // namespace
}  // namespace Game
