// The workshop's upgrades, and the groups that put them on sale.

#include <set>

#include "game/core/GameAssets.h"
#include "game/core/config/files/DataChecks.h"
#include "game/core/config/files/DataFiles.h"

namespace Game::DataFiles {
namespace {

/// Whether a rule reads the upgrade's value and has none to fall back on.
bool IsIndispensable(WorkshopUpgrade upgrade) {
    using enum WorkshopUpgrade;
    constexpr std::array kOptional{HealthRegen,        CashKillBonus,
                                   CrownsKillBonus,    PowerCostDecrease,
                                   HealthCostDecrease, AttackSpeedCostDecrease,
                                   UnitCostDecrease,   MaxUnit,
                                   StartCash,          NONE};
    // An upgrade that is not in the list counts as indispensable, so a new value of the enum must
    // either be in the data file or be added above.
    return std::ranges::find(kOptional, upgrade) == kOptional.end();
}

WorkshopUpgradeData ReadUpgrade(const JsonReader& json) {
    WorkshopUpgradeData upgrade;
    json.ReadFields({{"Icon", upgrade.Icon},
                     {"WorkshopUpgrade", upgrade.WorkshopUpgrade},
                     {"IsOverrideCost", upgrade.IsOverrideCost},
                     {"Title", upgrade.Title},
                     {"Description", upgrade.Description},
                     {"ValueFormat", upgrade.ValueFormat},
                     {"Prefix", upgrade.Prefix},
                     {"Suffix", upgrade.Suffix},
                     {"ValueFraction", upgrade.ValueFraction},
                     {"CostPolynomailData", ReadWith(upgrade.CostPolynomailData, ReadPolynomial)},
                     {"ValuePolynomialData", ReadWith(upgrade.ValuePolynomialData, ReadPolynomial)},
                     {"Sprite", upgrade.Sprite},
                     {"MaxLevel", AboveZero(upgrade.MaxLevel)},
                     {"displayValueMultiplier", AboveZero(upgrade.displayValueMultiplier)}});
    RequireKeys(json, {"Icon", "WorkshopUpgrade", "Title", "Description", "ValueFormat", "CostPolynomailData",
                       "ValuePolynomialData", "MaxLevel"});
    // GetCost takes the level that is left, so MaxLevel - 1 is the last one paid for. With
    // BaseLevel, Base 5, GrowthRate -1, Exponent 1 and MaxLevel 10, the cost is 5 at level 0 and 5
    // - 9 = -4 at level 9, which fails. RequireKeys comes first, so MaxLevel is at least 1 here.
    Check(json, upgrade.GetCost(0) >= 0 && upgrade.GetCost(upgrade.MaxLevel - 1) >= 0, "its cost turns negative");
    if (!upgrade.Sprite) upgrade.Sprite = upgrade.Icon;
    return upgrade;
}

/// Reads the groups of all panels, and sees to it that no upgrade is in two of them.
class GroupReader {
public:
    explicit GroupReader(const GameConfigs& configs) : _configs(configs) {}

    // The returned reader keeps a pointer to this object, so the GroupReader must live until
    // ReadFields has run it. A GroupID has to be unique within its panel only; two panels may use
    // the same one.
    auto Panel(std::vector<WorkshopUpgradeGroupData>& groups) {
        const auto readGroup = [this](const JsonReader& json) { return ReadGroup(json); };
        return UniqueListOf(groups, readGroup, &WorkshopUpgradeGroupData::GroupID);
    }

private:
    WorkshopUpgradeGroupData ReadGroup(const JsonReader& json) {
        WorkshopUpgradeGroupData group;
        const auto readMember = [this](const JsonReader& name) { return ReadMember(name); };
        json.ReadFields({{"GroupID", group.GroupID},
                         {"Title", group.Title},
                         {"Cost", NotNegative(group.Cost)},
                         {"WorkshopUpgradeDatas", ListOf(group.WorkshopUpgradeDatas, readMember)}});
        RequireKeys(json, {"GroupID", "Title", "Cost", "WorkshopUpgradeDatas"});
        return group;
    }

    // Turns an upgrade's name into a pointer to its row in the table. Adding or removing rows
    // later could leave that pointer dangling, so the table must be complete before the groups are
    // read.
    const WorkshopUpgradeData* ReadMember(const JsonReader& json) {
        const auto upgrade = json.As<WorkshopUpgrade>();
        const WorkshopUpgradeData* data = _configs.GetWorkshopUpgradeData(upgrade);
        Check(json, data, ToText(upgrade) + " is not among the workshop's upgrades");
        // The insertion reports false when the upgrade was placed before, be it in this group, in
        // another or in another panel.
        Check(json, _placed.insert(upgrade).second, ToText(upgrade) + " is listed twice");
        return data;
    }

    const GameConfigs& _configs;
    // Grows over all the groups that this object reads and is not cleared between panels.
    std::set<WorkshopUpgrade> _placed;
};

}  // namespace

void ReadWorkshopUpgrades(const JsonReader& json, GameAssets& assets) {
    UniqueListOf(assets.configs._workshopUpgradeDatas, ReadUpgrade, &WorkshopUpgradeData::WorkshopUpgrade)(json);
    // Checked once the whole list is in, so the file may give the upgrades in any order.
    for (const WorkshopUpgrade upgrade : EnumValues<WorkshopUpgrade>()) {
        if (!IsIndispensable(upgrade)) continue;
        Check(json, assets.configs.GetWorkshopUpgradeData(upgrade), "the rules need " + ToText(upgrade));
    }
}

void ReadWorkshopGroups(const JsonReader& json, GameAssets& assets) {
    WorkshopGroups& groups = assets.workshopGroups;
    // One reader serves the three panels: with one for each, every panel would start from an empty
    // _placed, and an upgrade listed in two panels would go unnoticed.
    GroupReader reader(assets.configs);
    json.ReadFields({{"attack", reader.Panel(groups.attack)},
                     {"defense", reader.Panel(groups.defense)},
                     {"utils", reader.Panel(groups.utils)}});
    // Must come before front() below. ListOf refuses a list that is given but empty, and this
    // refuses one that is left out, so attack has a first group.
    RequireKeys(json, {"attack", "defense", "utils"});

    // The search compares addresses, which works because ReadMember stores the pointer that this
    // same lookup gives. ReadWorkshopUpgrades has already made sure that Power is in the table.
    const WorkshopUpgradeData* power = assets.configs.GetWorkshopUpgradeData(WorkshopUpgrade::Power);
    Check(json, std::ranges::count(groups.attack.front().WorkshopUpgradeDatas, power) > 0,
          "the tutorial needs Power in the first attack group");
}

}  // namespace Game::DataFiles
