/*
 * Checks how single units, bricks and their views answer to damage, healing, pushes, pauses and
 * the end of a run. A typical test changes run or workshop settings, places units or bricks, acts
 * on them by direct calls or raised events, and lets time pass with Wait before it reads what
 * takes frames to appear. Results are read on both sides: the unit's health, position and ID, and
 * the view's label, colour, sounds and effects. Views outlive their units in the pools, so several
 * tests compare IDs or hold handles to see which view was used again or destroyed.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/WorldText.h"
#include "game/battle/flow/EntityInitSystem.h"
#include "game/battle/pools/PoolsBulletController.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/battle/views/AttackRange.h"
#include "tests/game/battle/BattleTest.h"

namespace Game {
namespace {

// The spear and the warrior become dummies before anything is placed, so their health changes come
// from the test's own calls and not from a fight. Other types, such as A2_Bow and A3_Blade, are
// left as they are.
class EntityTest : public BattleTest {
    void SetUp() override {
        StartPlain();
        MakeDummy(A1_Spear);
        MakeDummy(E1_Warrior);
        OpenArena();
    }
};

// The percentage is taken first and the armor after it: 30 becomes 15, and 15 less 5 is 10. The
// hit of 4 becomes 2, and 2 less 5 is held at 0; without that floor the total loss would come down
// to 7.
TEST_F(EntityTest, DefenseAndArmorSoftenAnAllysHitsButNeverHeal) {
    SetWorkshop(WorkshopUpgrade::Armor, 5);
    SetWorkshop(WorkshopUpgrade::DefensePercentage, 0.5f);
    const Unit ally = Put(A1_Spear, {0, 0});
    ally->TakeDamage(30, true);
    ally->TakeDamage(4, true);
    EXPECT_EQ(Lost(*ally), 10);
}

TEST_F(EntityTest, AnInvincibleAllyStillShowsItsHitsAndAHealStopsAtTheMaximum) {
    const Unit ally = Put(A1_Spear, {0, 0});
    const EntityView& view = *ally->View();
    ally->RefillHealth(5, true);
    EXPECT_FALSE(view._healingVFX->IsPlaying()) << "A unit at full health is left alone";

    Run().isAllyInvincible = true;
    ally->TakeDamage(30, true);
    EXPECT_EQ(ally->GetHealth(), kHealth);
    EXPECT_EQ(view.GetBodyRenderer().PropertyColor(EntityView::BASE_COLOR), kWhite);
    EXPECT_TRUE(view.hitAudioSource->IsPlaying());

    Run().isAllyInvincible = false;
    // The switch has to be off by now, or there would be no loss to heal. 70 plus 1000 is then cut
    // to the maximum of 100.
    ally->TakeDamage(30, false);
    ally->RefillHealth(1000, true);
    EXPECT_EQ(ally->GetHealth(), kHealth);
    EXPECT_EQ(view.txtHealth->Text(), "100");
    EXPECT_TRUE(view._healingVFX->IsPlaying());
}

TEST_F(EntityTest, TheNearestOpponentIsTheFirstMetAmongEquallyNearOnes) {
    const Unit ally = Put(A1_Spear, {0, -1.5f});
    // The second argument picks the side, true for the enemies and false for the allies, and the
    // third is an ID to pass over. The result is the ID of the nearest, or 0 when that side has
    // nobody, so the ally 1.5 away does not count here.
    EXPECT_EQ(Gameplay().GetTargetNearest(Vec3(0), true, 0), 0);
    // Bricks stand exactly where they are put.
    const auto left = PutBrick({.position = {-2, 0}});
    const auto right = PutBrick({.position = {2, 0}});
    // Both bricks are 2 away, so the one placed first wins the tie, and passing over its ID yields
    // the other.
    EXPECT_EQ(Gameplay().GetTargetNearest(Vec3(0), true, 0), left->GetID());
    EXPECT_EQ(Gameplay().GetTargetNearest(Vec3(0), true, left->GetID()), right->GetID());

    // Units and bricks compete in one search: at a distance of 1 the warrior beats both bricks.
    const Unit enemy = Put(E1_Warrior, {0, 1});
    EXPECT_EQ(Gameplay().GetTargetNearest(Vec3(0), true, 0), enemy->GetID());
    EXPECT_EQ(Gameplay().GetTargetNearest(Vec3(0), false, 0), ally->GetID());
}

TEST_F(EntityTest, AHitFlashesAndShowsWhatIsLeft) {
    const Unit enemy = Put(E1_Warrior, {0, 0});
    const EntityView& view = *enemy->View();
    const auto color = [&] { return view.GetBodyRenderer().PropertyColor(EntityView::BASE_COLOR); };
    EXPECT_EQ(view.txtHealth->FontSize(), 3);

    // This leaves 0.4 of 100. Cut to a whole number that would read 0, but a living unit shows at
    // least 1.
    enemy->TakeDamage(99.6f, true);
    EXPECT_EQ(view.txtHealth->Text(), "1");
    EXPECT_EQ(view.txtHealth->FontSize(), 4);
    EXPECT_EQ(color(), kWhite);
    Wait(0.4);
    EXPECT_EQ(color(), Configs().GetEpisodeData(1).EnemyColor);
    // The event redraws labels already on the field, without a new hit.
    Raise(EventName::SHOW_REAL_HEALTH, true);
    EXPECT_EQ(view.txtHealth->Text(), "0.4");
}

TEST_F(EntityTest, ASecondHitBeginsTheFlashAgainFromWhite) {
    const Unit enemy = Put(E1_Warrior, {0, 0});
    const EntityView& view = *enemy->View();
    const auto color = [&] { return view.GetBodyRenderer().PropertyColor(EntityView::BASE_COLOR); };
    const Color base = Configs().GetEpisodeData(1).EnemyColor;
    enemy->TakeDamage(1, false);
    Wait(0.15);
    ASSERT_NE(color(), kWhite);
    enemy->TakeDamage(1, false);
    EXPECT_EQ(color(), kWhite);
    // Now 0.3 s have passed since the first hit and 0.15 s since the second. A fade still timed
    // from the first would already have reached the base colour.
    Wait(0.15);
    EXPECT_NE(color(), base) << "The fade lasts 0.2 s from the second hit";
    Wait(0.2);
    EXPECT_EQ(color(), base);
}

// Numbers are cut, not rounded, so 99.5 shows 99. Its font is still the smaller one, because the
// size follows the health itself and not the text. With the exact display on, a hit writes a whole
// 12 without decimals, whereas the event writes 12.0.
TEST_F(EntityTest, TheHealthNumberIsWholeUnlessTheExactOneIsAskedForAndShrinksAboveNinetyNine) {
    struct Case {
        float health;
        bool isExact;
        std::string shown;
        std::string shownOnRequest;
        float size;
    };
    for (const Case& c : {Case{99, false, "99", "99.0", 4}, Case{99.5f, false, "99", "99.5", 3},
                          Case{12, true, "12", "12.0", 4}, Case{12.5f, true, "12.5", "12.5", 4}}) {
        SCOPED_TRACE(c.health);
        Run().isShowRealHealth = c.isExact;
        const Unit enemy = Put(E1_Warrior, {0, 0});
        const WorldText& label = *enemy->View()->txtHealth;
        enemy->TakeDamage(kHealth - c.health, false);
        EXPECT_EQ(std::pair(label.Text(), label.FontSize()), std::pair(c.shown, c.size));
        Raise(EventName::SHOW_REAL_HEALTH, true);
        EXPECT_EQ(std::pair(label.Text(), label.FontSize()), std::pair(c.shownOnRequest, c.size));
        // Takes this case's warrior off the field before the next one is put on the same spot.
        enemy->Dead(false);
    }
}

TEST_F(EntityTest, AHealthUpgradeHealsItsTypeByTheRiseAndRegenerationGoesOnEachSecond) {
    SetWorkshop(WorkshopUpgrade::HealthRegen, 0.02f);
    const Unit spear = Put(A1_Spear, {0, 0});
    const Unit bow = Put(A2_Bow, {1, 0});
    spear->TakeDamage(50, false);
    bow->TakeDamage(50, false);
    // The spear gains 18, from 50 to 68, while the bow is of another type and keeps its 50.
    Raise(EventName::UPGRADE_HEALTH, A1_Spear);
    EXPECT_NEAR(spear->GetHealth(), 68, 0.001);
    EXPECT_EQ(bow->GetHealth(), 50);

    // A rate of 0.02 gives 2 of 100 health each second. Three full seconds fit into 3.5, so 50
    // becomes 56, and the spare half second keeps the check away from the moment of a tick.
    Wait(3.5);
    EXPECT_NEAR(bow->GetHealth(), 56, 0.001);
}

// A Unit can still be held after it has left the field. One leaves by death and one by
// ClearAllEntities, new units follow them, and calls on the old ones must then change neither the
// heirs nor the run.
TEST_F(EntityTest, AUnitThatHasLeftTheFieldIsBeyondReachAndPaysOnce) {
    const Unit killed = Put(E1_Warrior, {0, 3});
    killed->TakeDamage(kHealth, true);
    const Unit cleared = Put(A1_Spear, {0, 0});
    cleared->TakeDamage(40, true);
    Run().ClearAllEntities();

    const Unit enemyHeir = Put(E1_Warrior, {2, 3});
    const Unit allyHeir = Put(A1_Spear, {2, 0});
    // With equal IDs, a stale call that looked up its target by ID would land on the heir, and the
    // checks below would show it.
    ASSERT_EQ(enemyHeir->GetID(), killed->GetID());
    ASSERT_EQ(allyHeir->GetID(), cleared->GetID());
    for (const Unit& gone : {killed, cleared}) {
        gone->RefillHealth(7, true);
        gone->KnockBack(kUp, 2);
        gone->SetPosition({-3, 0, 0});
        gone->TakeDamage(500, true);
        gone->Dead(true);
        gone->Destroy();
    }
    Raise(EventName::UPGRADE_HEALTH, A1_Spear);
    Wait(0.5);

    // The kill paid 100 once. The second Dead(true) and the cleared ally add nothing.
    EXPECT_EQ(Run().Money().ToDouble(), kHealth);
    EXPECT_EQ(Run().Crown().ToDouble(), kHealth);
    // 100 less the 40 lost on the field; the heal, the hit and the upgrade that came later leave
    // it alone.
    EXPECT_EQ(cleared->GetHealth(), 60);
    for (const Unit& heir : {enemyHeir, allyHeir}) {
        ASSERT_TRUE(heir->View()->Object().IsActive());
        EXPECT_EQ(heir->View()->txtHealth->Text(), std::to_string(TruncateToInt(heir->GetHealth())));
        EXPECT_NEAR(heir->GetPosition().x, 2, 0.1);
    }
    EXPECT_NEAR(enemyHeir->GetPosition().y, 3, 0.1);
}

TEST_F(EntityTest, AKnockBackPushesFromWhereTheUnitIsAndANewOneReplacesIt) {
    const Unit enemy = Put(E1_Warrior, {3, 3});
    Wait(1);
    const Vec3 before = enemy->GetPosition();
    // Distances of 0 and below push nothing.
    enemy->KnockBack(kRight, 0);
    enemy->KnockBack(kRight, -1);
    Wait(0.3);
    EXPECT_LT(glm::distance(enemy->GetPosition(), before), 0.001f);

    enemy->KnockBack(kRight, 1);
    Wait(0.06);
    const Vec3 struck = enemy->GetPosition();
    ASSERT_GT(struck.x, before.x + 0.1f);
    // This push comes while the first is under way. It starts from the place reached so far and
    // drops the rest of the first, so the unit ends one above that place instead of also finishing
    // its way to the right.
    enemy->KnockBack(kUp, 1);
    Wait(0.4);
    EXPECT_LT(glm::distance(enemy->GetPosition(), struck + kUp), 0.02f);
}

TEST_F(EntityTest, TheRangeQueriesMeasureFromTheUnitAndTheRayCountsWhateverItMeets) {
    const Unit spear = Put(A1_Spear, {0, 0});
    AttackRange& range = *spear->View()->attackRange;
    const Unit far = Put(E1_Warrior, {0, 5});
    Wait(0.1);
    EXPECT_FALSE(range.IsEnemiesInRange());
    EXPECT_FALSE(range.IsTargetsInRange());
    EXPECT_FALSE(range.IsTargetInRange(*far));
    EXPECT_FALSE(range.IsTargetSphereInRange(far->GetID()));

    // The limit between the two middles is the attack range plus the target's radius. Standing
    // 0.02 inside or outside it is enough to change the answer.
    const float reach = range.GetAttackRange() + Stats(E1_Warrior).Radius;
    ASSERT_GT(range.GetAttackRange(), 0);
    const Unit near = Put(E1_Warrior, {0, reach - 0.02f});
    Wait(0.1);
    EXPECT_TRUE(range.IsEnemiesInRange());
    EXPECT_TRUE(range.IsTargetsInRange());
    EXPECT_TRUE(range.IsTargetInRange(*far)) << "The one in front stands on the line";
    EXPECT_TRUE(range.IsTargetSphereInRange(near->GetID()));
    // This query goes by the distance of the unit with that ID, so the one in front does not count
    // for it as it does for the ray.
    EXPECT_FALSE(range.IsTargetSphereInRange(far->GetID()));
    near->SetPosition({0, reach + 0.02f, 0});
    EXPECT_FALSE(range.IsTargetSphereInRange(near->GetID()));
    // An ID that belongs to nobody gives false, not an error.
    EXPECT_FALSE(range.IsTargetSphereInRange(-1));
}

TEST_F(EntityTest, ASpareViewIsCopiedWhereItIsAskedForAndStandsIdleWithoutAUnit) {
    const EntityInitSystem& factory = *EntityInitSystem::Instance();
    // The factory answers null for a type it cannot make, while the pool throws for the same type.
    EXPECT_EQ(factory.InitEntity(B5, nullptr, Vec3(0), kNoRotation), nullptr);
    EntityView* copy = factory.InitEntity(E1_Warrior, &Gameplay().Object(), {1, 2, 0}, RotationZ(90));
    ASSERT_NE(copy, nullptr);
    // An opponent stands 2 away from the copy. Even so, after two seconds the copy must have kept
    // its place and angle, hold no target and be unknown to the run.
    Put(A1_Spear, {1, 0});
    Wait(2);
    EXPECT_EQ(copy->EntityType, E1_Warrior);
    EXPECT_EQ(copy->Object().Parent(), nullptr);
    EXPECT_LT(glm::distance(copy->Object().Position(), Vec3(1, 2, 0)), 0.01f);
    EXPECT_NEAR(AngleZ(copy->Object().Rotation()), 90, 0.01f);
    EXPECT_FALSE(Run().GetEntity(copy->Object().InstanceId()));
    EXPECT_EQ(copy->FindTargetID(), 0);
    // No unit goes with the copy, so the test destroys it itself.
    copy->Object().Destroy();
}

TEST_F(EntityTest, AUnitsSoundsFollowTheSwitchAndStopWhenTheRunIsLost) {
    const Unit blade = Put(A3_Blade, {0, 0});
    const EntityView& view = *blade->View();
    // The idle sound runs as soon as the blade is placed. The switch pauses it so that it can go
    // on later, whereas a lost level stops it together with the hit sound.
    ASSERT_TRUE(view.idleAudioSource->IsPlaying());
    Raise(EventName::SET_AUDIO_SFX, false);
    EXPECT_TRUE(view.idleAudioSource->IsPaused());
    Raise(EventName::SET_AUDIO_SFX, true);
    EXPECT_TRUE(view.idleAudioSource->IsPlaying());

    // The second argument of TakeDamage decides whether the hit is heard.
    blade->TakeDamage(1, false);
    EXPECT_FALSE(view.hitAudioSource->IsPlaying());
    blade->TakeDamage(1, true);
    EXPECT_TRUE(view.hitAudioSource->IsPlaying());
    Raise(EventName::LOSE_LEVEL);
    EXPECT_FALSE(view.hitAudioSource->IsPlaying());
    EXPECT_FALSE(view.idleAudioSource->IsPlaying());
}

TEST_F(EntityTest, AnAllyRevivesWhereItFellAfterASecondOfUnpausedTime) {
    // Two other allies fall elsewhere, one before and one after this unit is placed, while the
    // chance to revive has not been raised yet. The single ally counted below is therefore the
    // fallen one, and its place cannot be mistaken for theirs.
    Put(A1_Spear, {-2, 0})->Dead(true);
    const Unit fallen = Put(A1_Spear, {2, 1});
    Put(A1_Spear, {-2, 0})->Dead(true);
    // A chance above 1 leaves nothing to luck.
    SetWorkshop(WorkshopUpgrade::ReviveChance, 1.01f);
    fallen->TakeDamage(kHealth, true);
    Wait(0.5);
    Raise(EventName::PAUSE_GAME, true);
    Wait(2);
    Raise(EventName::PAUSE_GAME, false);
    // 0.5 s before the pause and 0.4 s after it make 0.9 s, as the two paused seconds do not
    // count. The next 0.2 s lead past the full second.
    Wait(0.4);
    EXPECT_EQ(Run().AllyCount(), 0);

    Wait(0.2);
    ASSERT_EQ(Run().AllyCount(), 1);
    const auto& revived = dynamic_cast<Entity&>(*Side(true).front());
    EXPECT_TRUE(revived.IsFullHealth());
    EXPECT_LT(glm::distance(revived.GetPosition(), Vec3(2, 1, 0)), 0.05f);
    EXPECT_TRUE(revived.View()->_reviveVFX->IsPlaying());
}

TEST_F(EntityTest, RevivesRunSideBySideOnGameTimeAndAWinDropsThem) {
    Run().isForceRevive = true;
    Time::SetScale(1.5f);
    const Vec3 places[] = {{-2, 1, 0}, {2, -1, 0}};
    for (const Vec3& place : places) Put(A1_Spear, place);
    KillSide(true);
    // At a scale of 1.5, 0.62 s are 0.93 s of game time, just short of the second; 0.1 s more
    // makes 1.08 s.
    Wait(0.62);
    EXPECT_EQ(Run().AllyCount(), 0);
    Wait(0.1);
    ASSERT_EQ(Run().AllyCount(), 2);
    for (std::size_t i = 0; i < std::size(places); ++i) {
        EXPECT_LT(glm::distance(Side(true).at(i)->GetPosition(), places[i]), 0.05f) << i;
    }

    Time::SetScale(1);
    KillSide(true);
    Wait(0.5);
    // The win comes halfway through the delay, and the wait after it lasts well beyond the moment
    // of revival.
    Raise(EventName::WIN_LEVEL);
    Wait(1);
    EXPECT_EQ(Run().AllyCount(), 0);
}

TEST_F(EntityTest, ABossNeverRevivesAndItsDeathEndsTheLevel) {
    Put(A1_Spear, {0, 0});
    Run().isForceRevive = true;
    // The log must exist before the boss dies in order to hear it. ElementsAre then asks for one
    // LEVEL_END and nothing else, so a REVIVE_UNIT would fail the test even though revival is
    // forced.
    EventLog log{EventName::REVIVE_UNIT, EventName::LEVEL_END};
    Put(B1_Warrior, {0, 3})->Dead(true);
    EXPECT_THAT(log.heard, testing::ElementsAre(EventName::LEVEL_END));
}

TEST_F(EntityTest, ABrickShowsItsHealthAndPaysOnceWhenItBreaks) {
    const auto small = PutBrick({.position = {3, 3}, .baseHealth = 50.4f});
    EXPECT_EQ(std::pair(small->txtHealth->Text(), small->txtHealth->FontSize()), std::pair(std::string("50"), 4.0f));
    // The 0.4 that is left shows as 1, as it does for units.
    small->TakeDamage(50, false);
    EXPECT_EQ(small->txtHealth->Text(), "1");
    small->Dead(false);

    const auto brick = PutBrick({.baseHealth = 1500});
    EXPECT_EQ(std::pair(brick->txtHealth->Text(), brick->txtHealth->FontSize()), std::pair(std::string("1.5K"), 3.0f));
    brick->TakeDamage(1, true);
    Wait(0.05);
    brick->TakeDamage(1, true);
    EXPECT_EQ(brick->txtHealth->Text(), "1498");
    // The squash stands at 0.8 of the size 0.1 s after a hit. One still timed from the first hit
    // would be 0.15 s old by now.
    Wait(0.1);
    EXPECT_NEAR(brick->_brickGraphicTransform->LocalScale().x, 0.8f, 0.02f) << "A second hit begins the squash again";
    Wait(0.2);
    EXPECT_EQ(brick->_brickGraphicTransform->LocalScale(), Vec3(1));

    // No frame runs between the two calls, so the broken brick can still be hit. The money is 50
    // for the small brick and 1500 for this one; a second payment would make it 3050.
    brick->TakeDamage(2000, true);
    brick->TakeDamage(2000, true);
    EXPECT_EQ(Run().Money().ToDouble(), 1550);
    EXPECT_EQ(Run().EnemyCount(), 0);
    Wait(0.1);
    EXPECT_FALSE(brick);
}

TEST_F(EntityTest, ABrickFindsItsPartsAmongItsChildren) {
    SceneObject& root = Gameplay().Object().AddChild("Brick");
    root.SetActive(false);
    auto& brick = root.Add<Brick>();
    // Reset throws while the parts are missing, and it can be called again once they are there.
    EXPECT_THROW(brick.Reset(), std::logic_error);

    const auto& collider = root.Add<BoxCollider>(Vec2(1));
    const SceneObject& graphic = root.AddChild("Graphic");
    const auto& burst = root.AddChild("Burst").Add<ParticleSystem>(ParticleSettings{});
    const auto& label = root.AddChild("Label").Add<WorldText>();
    brick.Reset();
    // These are addresses, so each field must point at the very object made above.
    EXPECT_EQ(std::tie(brick._collider2D, brick._brickGraphicTransform, brick.vfxDestroy, brick.txtHealth),
              std::tuple(&collider, &graphic, &burst, &label));
}

TEST_F(EntityTest, APoolGivesItsOldestViewFirstAndDestroysWhatItHasNoRoomFor) {
    auto& pools = *ObjectPooling::PoolsEntityController::Instance();
    pools.Init(2);
    std::vector<Handle<EntityView>> views;
    // A handle turns false when its view is destroyed. With room for two, the third view to come
    // back is the one turned away.
    for (int i = 0; i < 3; ++i) views.push_back(Put(E1_Warrior, {i, 0})->View());
    KillSide(false);
    Wait(0.1);
    EXPECT_FALSE(views[2]);
    EXPECT_EQ(Put(E1_Warrior, {0, 0})->View(), views[0].Get());
    EXPECT_THROW(pools.Spawn(static_cast<int>(B5), Vec3(0), kNoRotation, nullptr), std::out_of_range);
}

TEST_F(EntityTest, ANewCapacityEmptiesThePoolsOfOneKindAndAPoolOfNoneKeepsNothing) {
    auto& units = *ObjectPooling::PoolsEntityController::Instance();
    auto& shots = *ObjectPooling::PoolsBulletController::Instance();
    const int bow = static_cast<int>(WeaponType::BOW);
    // The arrow goes back to its own pool before the units' pools are set up anew, so it shows
    // whether Init on one controller reaches the other.
    const Handle<BaseBulletBehaviour> arrow = &shots.Spawn(bow, Vec3(0), kNoRotation, nullptr);
    shots.Despawn(bow, *arrow);
    const Unit first = Put(E1_Warrior, {0, 0});
    const Handle<EntityView> pooled = first->View();
    first->Dead(false);
    Wait(0.1);
    ASSERT_TRUE(pooled);

    // Init destroys what the pools hold, even where the new capacity would have room for it.
    units.Init(3);
    Wait(0.1);
    EXPECT_FALSE(pooled);
    ASSERT_TRUE(arrow) << "The projectiles keep theirs";
    EXPECT_EQ(&shots.Spawn(bow, Vec3(0), kNoRotation, nullptr), arrow.Get());

    // With no capacity a unit still gets a view, but the view is destroyed when the unit gives it
    // back.
    units.Init(0);
    const Unit second = Put(E1_Warrior, {0, 0});
    const Handle<EntityView> copy = second->View();
    second->Dead(false);
    Wait(0.1);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Game
