/*
 * Checks how GameAssets loads the data files: which faults stop it, and whether the shipped values
 * fit the rules of the game. CopyData puts a fresh copy of the data into a temporary folder and
 * relaunches the engine on it, and ChangeFirst edits one place in that copy. The next
 * GameAssets::Get then loads the edited files, so an edit has to come after the copy and before
 * that call. Other tests read the shipped data unchanged.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "game/core/GameAssets.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Game;
using testing::AllOf;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Loads a copy of the shipped data in which one place is changed.
class GameAssetsTest : public EngineTest {
protected:
    GameAssetsTest() {
        for (const char* folder : {"art", "sounds"}) {
            // Only the data folder is ever edited, so art and sounds are linked instead of copied.
            fs::create_directory_symlink(Assets::DefaultRoot() / folder, _root.Path() / folder);
        }
    }

    fs::path CopyData(const std::string& name) {
        // The old copy goes first, so a fault from an earlier case does not reach the next one.
        fs::remove_all(_root.Path() / "data");
        fs::copy(Assets::DefaultRoot() / "data", _root.Path() / "data");
        Relaunch({.assetRoot = _root.Path()});
        return _root.Path() / "data" / (name + ".json");
    }
    void ChangeFirst(const std::string& name, const char* pattern, const char* replacement) {
        ChangeFirstIn(CopyData(name), pattern, replacement);
    }
    static void ChangeFirstIn(const fs::path& file, const char* pattern, const char* replacement) {
        // The pattern is a regular expression, and $& in the replacement stands for the matched
        // text, which makes it possible to insert something after it. Where the pattern matches
        // nothing the file stays as it is, and the load then reports no error.
        Files::Replace(file, std::regex_replace(*Files::Read(file), std::regex(pattern), replacement,
                                                std::regex_constants::format_first_only));
    }
    static std::string LoadError() {
        try {
            GameAssets::Get();
            // This text lacks the file name that a case looks for, so a fault that goes unnoticed
            // fails the test. Exceptions other than AssetError pass through.
            return "no error";
        } catch (const AssetError& error) {
            return error.what();
        }
    }

    TemporaryFolder _root;
};

TEST_F(GameAssetsTest, AWrongFileStopsTheStartWithThePlaceAndTheReason) {
    struct Case {
        const char *file, *pattern, *replacement, *place, *reason;
    };
    // The place is a path inside the JSON, such as LevelDatas[0].presetID, or a line of the file.
    // Some rows break a rule between two lists: inserting B2 after the opening bracket of enemies
    // adds a valid enemy without a position, so the counts no longer match.
    const Case cases[] = {
        {"game", R"("startUnit":)", R"("startUnit")", "line", "column"},
        {"game", R"("MoveSmoothTime")", R"("MoveSmooth")", "MoveSmooth", "unknown key"},
        {"game", R"("startUnit": "\w+")", R"("startUnit": "A7_FlameThrower")", "startUnit", "no ally"},
        {"units", R"("A6_Thieft")", R"("A1_Spear")", "line", "A1_Spear is listed twice"},
        {"units", R"("BaseHealth": [\d.]+)", R"("BaseHealth": 0)", "[0].BaseHealth", "above 0"},
        {"units", R"("Name": "[^"]*",)", "", "[0]", "\"Name\" is missing"},
        {"units", R"(/icon")", R"(/icn")", "[0].Sprite", "icn"},
        {"wheel", R"("_firstOrders": \[)", R"($&"A2_Bow", )", "line", "6 slots"},
        {"layouts", R"("bricks": \[)", R"($&{"baseHealth": 2}, )", "bricks[0]", "\"position\" is missing"},
        {"episodes", R"("presetID": "\w+")", R"("presetID": "maze")", "LevelDatas[0].presetID", "no layout named maze"},
        {"episodes", R"("enemies": \[")", R"($&A1_Spear", ")", "enemies[0]", "no enemy"},
        {"episodes", R"("enemies": \[")", R"($&B2", ")", "LevelDatas[", "each enemy needs one position"},
        {"episodes", R"("Ground": "\w+")", R"("Ground": "moon")", "_episodeConfigs[0].Ground", "no ground"},
        {"workshop_upgrades", R"(: "Armor")", R"(: "UnitCostDecrease")", "line", "the rules need Armor"},
        {"workshop_groups", R"("Health")", R"("Power")", "defense[0]", "Power is listed twice"},
        {"workshop_groups", R"("Health")", R"("UnitCostDecrease")", "defense[0]", "not among"},
        {"cards", R"("_amountPerLevels": \[[^\]]*)", R"("_amountPerLevels": [)", "_amountPerLevels", "empty"},
        {"IAPConfig", R"("gem_2")", R"("gem_1")", "packs[", "gem_1 is listed twice"},
        {"audio", R"("track": "\w+")", R"("track": "gong")", "tracks[0].track", "gong"},
    };
    for (const Case& fault : cases) {
        ChangeFirst(fault.file, fault.pattern, fault.replacement);
        EXPECT_THAT(LoadError(), AllOf(HasSubstr(fault.file + std::string(".json: ")), HasSubstr(fault.place),
                                       HasSubstr(fault.reason)));
    }

    fs::remove(CopyData("settings"));
    EXPECT_THAT(LoadError(), HasSubstr("settings.json"));
}

TEST_F(GameAssetsTest, OnSaleIsExactlyWhatARuleApplies) {
    const GameAssets& assets = GameAssets::Get();
    for (const CardEnum card : EnumValues<CardEnum>()) {
        // This is a range of enum values, so a card that is added between Power and MaxUnit counts
        // as applied and must be in the data.
        const bool isApplied = card >= CardEnum::Power && card <= CardEnum::MaxUnit;
        EXPECT_EQ(assets.configs.cardConfigs.FindCardData(card) != nullptr, isApplied) << EnumName(card);
    }

    std::vector<WorkshopUpgrade> onSale;
    const WorkshopGroups& panels = assets.workshopGroups;
    // The three panels are gathered into one list, so an upgrade that is shown on two of them is
    // counted twice and fails the check for exactly one.
    for (const auto* panel : {&panels.attack, &panels.defense, &panels.utils}) {
        for (const WorkshopUpgradeGroupData& group : *panel) {
            for (const auto* upgrade : group.WorkshopUpgradeDatas) onSale.push_back(upgrade->WorkshopUpgrade);
        }
    }
    for (const WorkshopUpgrade upgrade : EnumValues<WorkshopUpgrade>()) {
        const bool isApplied = upgrade != WorkshopUpgrade::NONE && !EnumName(upgrade).ends_with("CostDecrease");
        EXPECT_EQ(std::ranges::count(onSale, upgrade), isApplied ? 1 : 0) << EnumName(upgrade);
    }
}

TEST_F(GameAssetsTest, AFileMayListACardOrAnUpgradeThatNoRuleApplies) {
    // The copy is made once and then edited in three places. ChangeFirst would start from a fresh
    // copy each time and lose the edits before it.
    const fs::path data = CopyData("cards").parent_path();
    ChangeFirstIn(data / "cards.json", R"("Card": "Shield")", R"("Card": "Inferno")");
    ChangeFirstIn(data / "workshop_upgrades.json", R"("WorkshopUpgrade": "HealthRegen")",
                  R"("WorkshopUpgrade": "UnitCostDecrease")");
    // The group has to follow the renamed upgrade, since a group that names an upgrade outside the
    // list is an error.
    ChangeFirstIn(data / "workshop_groups.json", R"("HealthRegen")", R"("UnitCostDecrease")");

    const GameAssets& assets = GameAssets::Get();
    EXPECT_TRUE(assets.configs.cardConfigs.FindCardData(CardEnum::Inferno));
    const WorkshopUpgradeData* upgrade = assets.configs.GetWorkshopUpgradeData(WorkshopUpgrade::UnitCostDecrease);
    ASSERT_TRUE(upgrade);
    EXPECT_GT(upgrade->GetCost(0), 0);
    const auto& groups = assets.workshopGroups.defense;
    EXPECT_TRUE(std::ranges::any_of(groups, [&](const WorkshopUpgradeGroupData& group) {
        // The groups hold pointers, so this looks for the very object that the configs return and
        // not for an equal one.
        return std::ranges::count(group.WorkshopUpgradeDatas, upgrade) == 1;
    }));
}

TEST_F(GameAssetsTest, TheShippedValuesSuitTheFormulas) {
    const GameConfigs& configs = GameAssets::Get().configs;
    EXPECT_LE(configs.GetWorkshopUpgradeData(WorkshopUpgrade::Power)->GetCost(0), 100) << "the tutorial's gift";
    EXPECT_LE(configs.cardConfigs.cardUnlockCost, 20) << "the tutorial's gift";

    const WorkshopUpgradeData& defense = *configs.GetWorkshopUpgradeData(WorkshopUpgrade::DefensePercentage);
    const float card =
        configs.cardConfigs.GetCardData(CardEnum::ExtraDefense).GetStatValue(configs.cardConfigs.MaxLevel());
    // The card raises the defense by its own share, and both are taken at their highest level. For
    // example, a defense of 0.6 with a card of 0.4 makes 0.6 * 1.4 = 0.84, which passes, while 0.7
    // with the same card makes 0.98 and fails.
    EXPECT_LT(defense.GetMultiplierValue(defense.MaxLevel) * (1 + card), 0.9f);
}

}  // namespace
}  // namespace Testing
