/*
 * Fires shots at units and bricks and checks whom they hurt, how they fly and when they go back to
 * their pool. Some tests let a unit's own weapon attack, which brings in the aim, the volley and
 * the workshop's rolls; others call Shoot, which launches a single pooled shot with no shooter
 * left in the fight. In these tests a loss of 1 stands for one hit, so comparing losses counts
 * hits. Shots are pooled and used again, so several checks look at the state that a shot is
 * returned in.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/battle/entities/Weapon.h"
#include "game/battle/pools/PoolsBulletController.h"
#include "game/battle/projectiles/AreaBullet.h"
#include "game/battle/projectiles/OrnagerBullet.h"
#include "game/battle/projectiles/SpearBullet.h"
#include "game/battle/weapons/BowWeapon.h"
#include "game/battle/weapons/SpearWeapon.h"
#include "tests/game/battle/BattleTest.h"

namespace Game {
namespace {

class ProjectileTest : public BattleTest {
protected:
    void SetUp() override {
        StartPlain();
        MakeDummy(A1_Spear);
        MakeDummy(E1_Warrior);
        MakeDummy(E2_Tower);
        OpenArena();
    }

    /// One shot of a unit of that type, which itself stays out of the fight.
    static BaseBulletBehaviour& Shoot(EntityUnitType type, Vec2 from, Vec2 to) {
        // The unit is put far off at {30, 30} just to have its weapon's bullet data read, and is
        // killed before the launch so that it cannot fire as well.
        const Unit shooter = Put(type, {30, 30});
        const auto bullet = shooter->GetWeaponData()->bullet;
        shooter->Dead(false);
        // Turns the shot from up towards the target, so one from {0, 2.3} to {0, -2} is turned by
        // 180 degrees. SetData has to come before Launch, as it brings the aim point.
        auto& shot = ObjectPooling::PoolsBulletController::Instance()->Spawn(
            static_cast<int>(bullet->weaponType), {from, 0}, RotationZ(SignedAngle(kUp, to - from)), nullptr);
        shot.SetData(bullet, {to, 0});
        shot.Launch();
        return shot;
    }

    // Takes the first pool of that type. A type without a pool gives 0, the same as an empty pool.
    static int PooledCount(WeaponType type) {
        const SceneObject& pools = ObjectPooling::PoolsBulletController::Instance()->Object();
        for (const auto* pool : pools.GetAllInChildren<ObjectPooling::BulletPool>()) {
            if (pool->weaponType == type) return pool->GetCount();
        }
        return 0;
    }
};

TEST_F(ProjectileTest, MultishotAddsArrowsToAnAllysVolleyAlone) {
    SetWorkshop(WorkshopUpgrade::MultishotChance, 1);
    // Only the whole part counts, so 2.9 adds two arrows to the first one.
    SetWorkshop(WorkshopUpgrade::MultishotCount, 2.9f);
    const Unit archer = Put(A2_Bow, {0, 0});
    const Unit enemy = Put(E3_Archer, {0, 2});
    ASSERT_TRUE(WaitForHit(*enemy));
    // The two extra arrows follow 0.152 seconds apart, about 0.3 seconds in all, so this leaves
    // them time to land.
    Wait(0.6);
    EXPECT_EQ(Lost(*enemy), 3);
    EXPECT_EQ(Lost(*archer), 1);
}

TEST_F(ProjectileTest, OnlyAnAllysBowRollsForMoreArrowsAndBouncesAndOnlyAPositiveOverrideSkipsTheRoll) {
    struct Roll {
        int GameData::*forced;
        WorkshopUpgrade chance;
        WorkshopUpgrade count;
        int (BowWeapon::*roll)() const;
    };
    struct Case {
        EntityUnitType type;
        int forced;
        float chance;
        int expected;
    };
    using enum WorkshopUpgrade;
    for (const Roll& roll :
         {Roll{&GameData::forceAdditionalShot, MultishotChance, MultishotCount, &BowWeapon::GetShotCount},
          Roll{&GameData::forceRicochetCount, RicochetChance, RicochetCount, &BowWeapon::GetRicochetCount}}) {
        // An override above 0 is taken as it is, even at chance 0. With 0 or -2 the roll decides,
        // and the workshop's 2.9 yields 2 at chance 1. The enemy's bow gives 0 although both the
        // override and the chance are set.
        for (const Case& c : {Case{A2_Bow, 3, 0, 3}, Case{A2_Bow, 0, 1, 2}, Case{A2_Bow, -2, 1, 2},
                              Case{A2_Bow, 0, 0, 0}, Case{E3_Archer, 3, 1, 0}}) {
            SCOPED_TRACE(fmt::format("{} forced to {} at chance {}", EnumName(c.type), c.forced, c.chance));
            Run().*roll.forced = c.forced;
            SetWorkshop(roll.chance, c.chance);
            SetWorkshop(roll.count, 2.9f);
            const Unit archer = Put(c.type, {0, 0});
            const auto& bow = dynamic_cast<const BowWeapon&>(*archer->View()->weaponView);
            // The chances are 0 or 1, so repeated rolls must agree; a single roll could match by
            // luck.
            for (int i = 0; i < 20; ++i) ASSERT_EQ((bow.*roll.roll)(), c.expected);
            archer->Dead(false);
        }
        Run().*roll.forced = 0;
    }
}

TEST_F(ProjectileTest, AVolleysArrowsLeaveTheBowOneAtATime) {
    MakeDummy(A2_Bow);
    Run().forceAdditionalShot = 2;
    const Unit archer = Put(A2_Bow, {0, 0});
    const Unit enemy = Put(E1_Warrior, {0, 6});
    WeaponView& bow = *archer->View()->weaponView;
    bow.SetTargetEntity(enemy);
    bow.Fire();
    std::vector<std::size_t> inFlight{Shots().size()};
    // 0.152 s apart, each wait ending on the frame that reaches it.
    for (const double step : {0.14, 0.04, 0.12, 0.05, 0.3}) {
        Wait(step);
        inFlight.push_back(Shots().size());
    }
    // The waits end at about 0.14, 0.18, 0.30, 0.35 and 0.65 seconds, and the extra arrows are due
    // at 0.152 and 0.304. The count therefore rises at the second and fourth wait, and the last
    // one shows that no further arrow follows.
    EXPECT_THAT(inFlight, testing::ElementsAre(1, 1, 2, 2, 3, 3));
    for (const BaseBulletBehaviour* arrow : Shots()) {
        EXPECT_GT(arrow->Object().Get<RigidBody>()->Velocity().y, 0) << "All fly at the target";
    }
}

TEST_F(ProjectileTest, AnArrowRicochetsAsOftenAsTheWorkshopSays) {
    SetWorkshop(WorkshopUpgrade::RicochetChance, 1);
    SetWorkshop(WorkshopUpgrade::RicochetCount, 2);
    Stats(A2_Bow).BaseAttackSpeed = 0.25f;
    Put(A2_Bow, {0, 0});
    const std::vector<Unit> enemies{Put(E2_Tower, {0, 2}), Put(E2_Tower, {2, 2.5f}), Put(E2_Tower, {3, 3.5f}),
                                    Put(E2_Tower, {6, 6})};
    ASSERT_TRUE(WaitForHit(*enemies[0]));
    Wait(2);
    EXPECT_THAT(Shots(), testing::IsEmpty());
    // The first hit and two bounces reach three towers, so the fourth stays whole.
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(Lost(*enemies[i]), i < 3 ? 1 : 0) << i;
}

TEST_F(ProjectileTest, AnArrowKnocksBackEnemiesButNeitherTowersNorAllies) {
    SetWorkshop(WorkshopUpgrade::KnockbackChance, 1);
    SetWorkshop(WorkshopUpgrade::KnockbackForce, 0.7f);
    for (const auto& [type, pushed] : {std::pair{E1_Warrior, 0.7f}, {E2_Tower, 0.0f}, {A1_Spear, 0.0f}}) {
        const Unit victim = Put(type, {0, 0});
        Wait(1);
        const float before = victim->GetPosition().y;
        // The arrow flies along +y, so a push shows as a gain in y. The shooter is picked from the
        // side opposed to the victim.
        Shoot(type == A1_Spear ? E3_Archer : A2_Bow, {0, -1}, {0, 0});
        ASSERT_TRUE(WaitForHit(*victim));
        Wait(0.5);
        EXPECT_NEAR(victim->GetPosition().y - before, pushed, 0.03) << EnumName(type);
        victim->Dead(false);
    }
}

TEST_F(ProjectileTest, ABlastHurtsEachOpponentInItsRadiusOnceHoweverFastTheShot) {
    for (const EntityUnitType shooter : {A4_Wizard, B3, E5_Onager}) {
        // At 5 the shot needs 0.46 seconds for its 2.3 units, at 90 only about 0.026, which is
        // fast enough to be past a unit within a frame or two.
        for (const float speed : {5.0f, 90.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", EnumName(shooter), speed));
            OpenArena();
            Stats(shooter).ProjectileSpeed = speed;
            const bool isAlly = Entity::IsAlly(shooter);
            const Unit struck = Put(isAlly ? E1_Warrior : A1_Spear, {0, 0});
            const Unit beside = Put(struck->GetEntityUnitType(), {0.7f, 0});
            const Unit beyond = Put(struck->GetEntityUnitType(), {0, 1.4f});
            // Stands as near as the opponent on the other flank, so only its side can spare it,
            // whereas the unit at 1.4 is spared by distance.
            const Unit ownSide = Put(isAlly ? A1_Spear : E1_Warrior, {-0.7f, 0});
            Shoot(shooter, {0, -2.3f}, {0, 0});
            Wait(1);
            EXPECT_THAT((std::array{Lost(*struck), Lost(*beside), Lost(*beyond), Lost(*ownSide)}),
                        testing::ElementsAre(1, 1, 0, 0));
        }
    }
}

TEST_F(ProjectileTest, ABlastPlaysACopyOfItsShotsEffectThatGoesOnceItHasPlayed) {
    const auto looseBlasts = [] {
        return std::ranges::count_if(App().GetScene().Roots(),
                                     [](const SceneObject* root) { return root->Name() == "Blast"; });
    };
    for (const EntityUnitType shooter : {A4_Wizard, E5_Onager}) {
        SCOPED_TRACE(EnumName(shooter));
        const Unit target = Put(Entity::IsAlly(shooter) ? E1_Warrior : A1_Spear, {0, 0});
        auto& shot = dynamic_cast<AreaBullet&>(Shoot(shooter, {0, -2}, {0, 0}));
        // Held as a handle so that it can be tested after the blast, when the effect would be gone
        // had it been given away instead of copied.
        const Handle<SceneObject> own = &shot._areaDamageVFX->Object();
        ASSERT_TRUE(WaitForHit(*target, 2));
        EXPECT_EQ(looseBlasts(), 1);
        Wait(1.5);
        EXPECT_EQ(looseBlasts(), 0);
        // The shot goes back to its pool with its own effect, for its next blast.
        ASSERT_TRUE(own);
        EXPECT_FALSE(shot._areaDamageVFX->IsPlaying());
        target->Dead(false);
    }
}

TEST_F(ProjectileTest, AMagicShotBurstsOnABrickOfItsOwnSideAndSparesIt) {
    const auto brick = PutBrick({.position = {0, 0}, .baseHealth = 5});
    // Close enough to be caught by a blast at the brick, while the unit at {0, -2}, the point
    // aimed at, is hurt only if the shot gets past the brick.
    const Unit beside = Put(A1_Spear, {0.7f, 0.4f});
    const Unit behind = Put(A1_Spear, {0, -2});
    Shoot(B3, {0, 2.3f}, {0, -2});
    Wait(1);
    EXPECT_EQ(Lost(*beside), 1);
    EXPECT_EQ(Lost(*behind), 0);
    EXPECT_EQ(brick->GetHealth(), 5);
    EXPECT_THAT(Shots(), testing::IsEmpty());
}

TEST_F(ProjectileTest, ASpearTipHurtsOnlyItsTargetAndOnlyWhereTheTargetReachesIntoIt) {
    const Unit spear = Put(A1_Spear, {0, -3});
    const Unit target = Put(E1_Warrior, {0, 0});
    const float radius = Stats(E1_Warrior).Radius;
    SpearBullet& tip = *dynamic_cast<SpearWeapon&>(*spear->View()->weaponView)._spearBullet;
    tip.entityTargetID = target->GetID();
    // The tip reaches 0.2 beyond its point, so a gap of 0.21 misses and one of 0.19 hits.
    for (const float gap : {0.21f, 0.19f}) {
        const Vec3 point{radius + gap, 0, 0};
        // The bystander's edge is 0.1 from the tip, within reach in both rounds, so only the
        // target's ID can spare it.
        const Unit bystander = Put(E1_Warrior, {point.x + radius + 0.1f, 0});
        Wait(0.1);
        tip.Object().SetPosition(point);
        tip.Launch();
        // Read with no frame in between, so the hit has to happen within Launch itself.
        EXPECT_EQ(Lost(*target), gap < 0.2f ? 1 : 0) << gap;
        EXPECT_EQ(Lost(*bystander), 0) << gap;
        bystander->Dead(false);
    }
}

TEST_F(ProjectileTest, AnAttackAimsWhereItsTargetIsOrWasLastSeen) {
    MakeDummy(A4_Wizard);
    const Unit wizard = Put(A4_Wizard, {0, 0});
    const Unit enemy = Put(E1_Warrior, {6, 0});
    WeaponView& staff = *wizard->View()->weaponView;
    Wait(0.1);
    staff.SetTargetEntity(enemy);
    // A shot still aimed at the place where the target was first set would fly along +x.
    enemy->SetPosition({0, 6, 0});
    staff.StartAttack({});
    staff.Fire();

    staff.SetTargetEntity(enemy);
    // The move and the death follow without a frame in between, so the staff last saw its target
    // at {0, 6}. A shot aimed at the place of death would fly along -x.
    enemy->SetPosition({-6, 0, 0});
    enemy->Dead(false);
    staff.StartAttack({});
    staff.Fire();

    ASSERT_EQ(Shots().size(), 2u);
    for (const BaseBulletBehaviour* shot : Shots()) {
        const Vec2 velocity = shot->Object().Get<RigidBody>()->Velocity();
        EXPECT_GT(velocity.y, 5 * std::abs(velocity.x)) << "Both shots fly to where the target stood at the attack";
    }
}

TEST_F(ProjectileTest, BricksStopATowersShotLetABoltThroughAndAreHurtByNeither) {
    const auto brick = PutBrick({.position = {0, 1}, .baseHealth = 5});
    const Unit ally = Put(A1_Spear, {0, -1});
    Shoot(E2_Tower, {0, 3}, {0, -1});
    Wait(1.5);
    EXPECT_EQ(Lost(*ally), 0);
    Shoot(E6_Scorpion, {0, 3}, {0, -1});
    Wait(1.5);
    EXPECT_EQ(Lost(*ally), 1);
    EXPECT_EQ(brick->GetHealth(), 5);
    EXPECT_THAT(Shots(), testing::IsEmpty());
}

TEST_F(ProjectileTest, AShotThatTouchesTwoAtOnceHitsOneAndIsReturnedOnce) {
    for (const EntityUnitType shooter : {E3_Archer, E6_Scorpion, E2_Tower}) {
        OpenArena();
        const Unit left = Put(A1_Spear, {-0.26f, 0});
        const Unit right = Put(A1_Spear, {0.26f, 0});
        Shoot(shooter, {0, 0}, {0, -1});
        Wait(0.2);
        EXPECT_EQ(Lost(*left) + Lost(*right), 1) << EnumName(shooter);
        // A shot handed back twice would stand in its pool twice and count as 2.
        EXPECT_EQ(PooledCount(Stats(shooter).weaponType), 1) << EnumName(shooter);
    }
}

TEST_F(ProjectileTest, AShotThatMissesIsReturnedAfterTenSecondsOrWhenTheRunIsLeft) {
    Shoot(A2_Bow, {0, 0}, {1, 0});
    Wait(9.9);
    EXPECT_EQ(Shots().size(), 1u);
    Wait(0.2);
    EXPECT_THAT(Shots(), testing::IsEmpty());

    for (const EventName leave : {EventName::REPLAY, EventName::NEW_GAME, EventName::MAIN_MENU}) {
        OpenArena();
        Run().unitsAtStartLevel.clear();
        Shoot(A2_Bow, {0, 0}, {1, 0});
        Shoot(E5_Onager, {0, 0}, {9, 0});
        Raise(leave, 1);
        // Looked at without a wait, so the event itself must return the shots, not their time
        // limit.
        EXPECT_THAT(Shots(), testing::IsEmpty()) << EnumName(leave);
    }
}

TEST_F(ProjectileTest, ARockArcsTowardTheViewerSwellingAsItRisesAndItsBlastMakesNoHitSound) {
    // The 4 units take 2 seconds at this speed, so the checks after 1 second see the rock halfway,
    // at y = -2. The 1.2 seconds allowed for the hit cover the rest of the flight.
    Stats(E5_Onager).ProjectileSpeed = 2;
    const Unit ally = Put(A1_Spear, {0, 0});
    auto& rock = dynamic_cast<OrnagerBullet&>(Shoot(E5_Onager, {0, -4}, {0, 0}));
    EXPECT_NEAR(rock._rockRoot->LocalScale().x, 1, 0.01);
    Wait(1);
    EXPECT_NEAR(rock._rockRoot->LocalScale().x, 1.25, 0.01);
    EXPECT_NEAR(rock.Object().Position().y, -2, 0.05);
    EXPECT_NEAR(rock.Object().Position().z, -rock._maxHeigh / 2, 0.05);
    ASSERT_TRUE(WaitForHit(*ally, 1.2));
    EXPECT_FALSE(ally->View()->hitAudioSource->IsPlaying());

    // Another shooter's blast does play the hit sound, so the silence above belongs to the rock
    // and not to the set-up.
    const Unit enemy = Put(E1_Warrior, {3, 0});
    Shoot(A4_Wizard, {3, -2}, {3, 0});
    ASSERT_TRUE(WaitForHit(*enemy, 1));
    EXPECT_TRUE(enemy->View()->hitAudioSource->IsPlaying());
}

TEST_F(ProjectileTest, ARockWithNoDistanceOrNoSpeedLandsAtOnceAndObeysTheSoundSwitch) {
    const Unit ally = Put(A1_Spear, {0, 0});
    Saved().audioSetting.isSFXOn = false;
    // This one source is looked at after both shots, so the test relies on the pool handing the
    // first rock out again.
    const auto sound = dynamic_cast<OrnagerBullet&>(Shoot(E5_Onager, {0, 0}, {0, 0}))._impactAudioSource;
    ASSERT_TRUE(WaitForHit(*ally, 0.1));
    EXPECT_FALSE(sound->IsPlaying());

    Saved().audioSetting.isSFXOn = true;
    // Distance over speed has no finite value here, so the rock has to land without relying on
    // that quotient.
    Stats(E5_Onager).ProjectileSpeed = 0;
    Shoot(E5_Onager, {0, 3}, {0, 0});
    ASSERT_TRUE(WaitForHit(*ally, 0.1));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_THAT(Shots(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
