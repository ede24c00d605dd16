/*
 * Exercises the registry of a run's units together with the run's cash and crowns. Stub units
 * enter under an id through AddEntity and leave through RemoveEntity or the clearing calls; event
 * logs record what is raised meanwhile, and the stubs count how often they are destroyed. The
 * fixture's LEVEL_END log exists before a test body starts, so an end raised by the first removal
 * is already caught. Taking a log empties it, so an expectation covers just the events since the
 * previous take.
 */
#include "game/battle/IEntity.h"
#include "tests/game/core/CoreTest.h"

namespace Testing {
namespace {

/// As little of a unit as the registry needs.
struct Dummy final : IEntity {
    explicit Dummy(EntityUnitType unitType) : type(unitType) {}

    float GetHealth() const override { return 10; }
    void TakeDamage(float, bool) override {}
    std::shared_ptr<BaseAttributes> GetAttribute() const override { return nullptr; }
    bool IsAlly() const override { return IsAllyType(type); }
    Vec3 GetPosition() const override { return {}; }
    EntityUnitType GetEntityUnitType() const override { return type; }
    void Dead(bool) override {}
    void SetPosition(const Vec3&) override {}
    bool IsFullHealth() const override { return true; }
    void RefillHealth(float, bool) override {}
    int GetLayer() const override { return 0; }
    int GetID() const override { return 0; }
    bool IsDestroyed() const override { return destroyCount > 0; }
    bool IsRangedUnit() const override { return false; }
    void BackToIdle() override {}
    void Destroy() override { ++destroyCount; }
    float GetColliderRadius() const override { return 0; }
    Color GetColor() const override { return {}; }
    void KnockBack(const Vec3&, float) override {}

    EntityUnitType type;
    // A count instead of a flag, so that a unit destroyed twice shows up as 2.
    int destroyCount = 0;
};

using enum EntityUnitType;

class GameDataTest : public CoreTest {
protected:
    // Hands the stub back as well, so a test can still read destroyCount after the registry has
    // let go of it.
    static std::shared_ptr<Dummy> Add(int id, EntityUnitType type) {
        auto entity = std::make_shared<Dummy>(type);
        CurrentRun().AddEntity(id, entity);
        return entity;
    }

    EventLog _ends{EventName::LEVEL_END};
};

TEST_F(GameDataTest, KeepsItsEntitiesInOrderAndCountsBothSides) {
    EventLog counts{EventName::ALLY_CHANGE};
    Dummy brick(BRICK);
    Add(90, A2_Bow);
    CurrentRun().AddEntity(7, brick);
    Add(5, A3_Blade);
    const auto enemy = Add(3, E1_Warrior);
    const auto ally = Add(40, A1_Spear);
    // Id 40 is taken, so the tower is refused with one log entry and the spear stays registered.
    Add(40, E2_Tower);
    EXPECT_EQ(TestLog().Count("Entity already exist in pool"), 1);
    EXPECT_EQ(CurrentRun().GetEntity(40), ally);
    CurrentRun().RemoveEntity(5, false);
    CurrentRun().RemoveEntity(5, false);
    // The order is that of arrival and not of ids: 90 was added before 40.
    EXPECT_EQ(CurrentRun().GetAllAllyTypes(), (std::vector{A2_Bow, A1_Spear}));
    // Bow, blade and spear bring the count to 3 and the blade's removal brings it back to 2. The
    // brick, the warrior, the refused tower and the second removal of id 5 raise nothing.
    EXPECT_EQ(counts.Take(), (Texts{"ALLY_CHANGE 1", "ALLY_CHANGE 2", "ALLY_CHANGE 3", "ALLY_CHANGE 2"}));

    Raise(EventName::LEVEL_INITIALIZED);
    EXPECT_EQ(Data().GetLevelReward(), 80);

    CurrentRun().ClearNonAllies();
    EXPECT_EQ(std::tuple(brick.destroyCount, enemy->destroyCount, ally->destroyCount), std::tuple(1, 1, 0));
    CurrentRun().ClearAllEntities();
    EXPECT_EQ(std::pair(brick.destroyCount, ally->destroyCount), std::pair(1, 1));
    EXPECT_EQ(CurrentRun().EntityPool().Count(), 0);
    // Clearing empties the pool but leaves both counts as they were, and it does not end the
    // level.
    EXPECT_EQ(std::pair(CurrentRun().AllyCount(), CurrentRun().EnemyCount()), std::pair(2, 2));
    EXPECT_EQ(_ends.Take(), Texts{});
}

TEST_F(GameDataTest, TheLevelEndsWhileTheLastEnemyIsStillRegistered) {
    struct Clearer : Tracked {
        void OnLevelEnd() {
            EXPECT_FALSE(CurrentRun().GetEntity(3)->IsDestroyed());
            // This runs inside RemoveEntity(3), so the pool is emptied under a removal still in
            // progress; the unit must come out with exactly one Destroy.
            CurrentRun().ClearAllEntities();
        }
    } clearer;
    EventDispatcher::Instance().AddListener(EventName::LEVEL_END, &clearer, &Clearer::OnLevelEnd);
    Add(1, A1_Spear);
    Add(2, E1_Warrior);
    const auto last = Add(3, E1_Warrior);
    CurrentRun().RemoveEntity(2, false);
    EXPECT_EQ(_ends.Take(), Texts{});
    CurrentRun().RemoveEntity(3, false);
    EXPECT_EQ(_ends.Take(), Texts{"LEVEL_END True"});
    EXPECT_EQ(last->destroyCount, 1);
}

TEST_F(GameDataTest, WithoutAlliesItIsLostUnlessTheLastIsToRevive) {
    Add(1, A1_Spear);
    Add(2, E1_Warrior);
    // The second argument announces a revival and holds the loss back. Once the last enemy goes
    // too, having no allies decides the result: lost, although no enemies are left either.
    CurrentRun().RemoveEntity(1, true);
    EXPECT_EQ(_ends.Take(), Texts{});
    CurrentRun().RemoveEntity(2, false);
    EXPECT_EQ(_ends.Take(), Texts{"LEVEL_END False"});
}

TEST_F(GameDataTest, OnlyALevelsFirstEndCounts) {
    Add(1, A1_Spear);
    Add(2, E1_Warrior);
    CurrentRun().RemoveEntity(2, false);
    CurrentRun().RemoveEntity(1, false);
    EXPECT_EQ(_ends.Take(), Texts{"LEVEL_END True"});

    Raise(EventName::START_LEVEL, 2);
    CurrentRun().isAllowCheckEndLevel = false;
    CurrentRun().CheckEndLevel();
    CurrentRun().isAllowCheckEndLevel = true;
    // Had the check above ended the level while it was disallowed, the two checks below would add
    // nothing and the last expectation would fail.
    _ends.Take();
    CurrentRun().CheckEndLevel();
    CurrentRun().CheckEndLevel();
    EXPECT_EQ(_ends.Take(), Texts{"LEVEL_END False"});
}

TEST_F(GameDataTest, KillsPayWithTheWorkshopTheCardsAndThePursesMultiplier) {
    SetWorkshop(WorkshopUpgrade::StartCash, 10.9f);
    SetWorkshop(WorkshopUpgrade::CashKillBonus, 1.5f);
    SetWorkshop(WorkshopUpgrade::CrownsKillBonus, 3);
    Wear(CardEnum::Crowns, 2);
    Player().currencyData.SetCrownMultiplier(5);
    Raise(EventName::NEW_GAME, 1);

    EventLog events{EventName::MONEY_CHANGE, EventName::TEMP_CROWN_CHANGE};
    // The start cash of 10.9 is cut to 10, and the kill pays 100 * 1.5 = 150, which makes 160.
    CurrentRun().AddCash(100, true, false);
    // 10 crowns * 3 from the workshop * 2 from the card * 5 from the purse = 300. The 7 that
    // follow are added plainly and raise no event.
    CurrentRun().AddCrown(10, false);
    CurrentRun().AddCrownNonUpdate(7);
    EXPECT_EQ(std::pair(CurrentRun().lastMoney, CurrentRun().Money()), std::pair(BigNumber(10), BigNumber(160)));
    EXPECT_EQ(std::pair(CurrentRun().lastCrown, CurrentRun().Crown()), std::pair(BigNumber(300), BigNumber(307)));
    EXPECT_EQ(events.Take(), (Texts{"MONEY_CHANGE True", "TEMP_CROWN_CHANGE False"}));

    // With no configuration entry for the bonus, cash is paid unmultiplied.
    std::erase_if(Configs()._workshopUpgradeDatas,
                  [](const auto& upgrade) { return upgrade.WorkshopUpgrade == WorkshopUpgrade::CashKillBonus; });
    CurrentRun().AddCash(1e12, false, false);
    EXPECT_EQ(CurrentRun().Money(), 1e12 + 160);

    CurrentRun().episode = 3;
    CurrentRun().level = 4;
    // Reset takes episode and level back to 1 and 0 but keeps the money and crowns.
    CurrentRun().Reset();
    EXPECT_EQ(std::pair(CurrentRun().episode, CurrentRun().level), std::pair(1, 0));
    EXPECT_EQ(std::pair(CurrentRun().Money(), CurrentRun().Crown()), std::pair(BigNumber(1e12 + 160), BigNumber(307)));
}

}  // namespace
}  // namespace Testing
