#include "tools/playtest/bot/SquadPlan.h"

#include "engine/base/Text.h"
#include "game/battle/IEntity.h"
#include "game/core/Core.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/ui/battle/GamePlayScreen.h"
#include "game/ui/screens/PopupControl.h"

namespace Playtest {
namespace {

using Game::BehaviourBase;

// What a level adds to its stat.
constexpr double kPowerGain = 0.22;
constexpr double kHealthGain = 0.18;
constexpr double kSpeedGain = 0.05;

/// Healing counts as the health that it restores in this many seconds, of which the fighters can use only a share.
constexpr double kHealingSeconds = 3;
constexpr double kUsefulHealing = 0.5;
/// A healer stands behind the line, where its own health matters little.
constexpr double kHealerExposure = 0.2;
constexpr int kFightersPerHealer = 3;
/// With no more fighters than this it spends what it has, and saves for nothing.
constexpr int kLastStand = 3;
/// It saves for the wheel once a spin costs no more than this many of the best buys.
constexpr int kBuysPerSpin = 14;
/// Nobody can be dismissed, so each type leaves this share of the squad to the stronger ones that follow.
constexpr double kRoomForNextType = 0.35;

}  // namespace

double SquadPlan::Troop::Output() const {
    // The block's own getter would roll for a critical hit, and so change the game.
    return stats->power.GetValue() * stats->GetAttackSpeed();
}

SquadPlan::SquadPlan() : _money(BehaviourBase::GameData().Money().ToDouble()) {
    const Game::GameData& run = BehaviourBase::GameData();
    for (const auto& [type, stats] : run.upgradeData.UpgradeAttributes()) {
        const bool isHealer = BehaviourBase::Configs().GetUnitData(type)->weaponType == Game::WeaponType::HEALTH;
        _troops.push_back({type, stats.get(), isHealer});
    }
    for (const auto& [id, entity] : run.EntityPool()) {
        const auto troop = std::ranges::find(_troops, entity->GetEntityUnitType(), &Troop::type);
        if (troop == _troops.end()) continue;
        ++troop->count;
        if (!troop->isHealer) ++_fighters;
    }
}

std::optional<std::string> SquadPlan::NextButton(bool wantsNewTypes) const {
    const std::optional<int> spin = wantsNewTypes ? SpinPrice() : std::nullopt;
    if (spin && _money >= *spin) return "btnUnlockNewUnit";

    std::vector<Offer> offers = Offers(wantsNewTypes);
    const bool isPressed = _fighters <= kLastStand;
    if (isPressed) std::erase_if(offers, [this](const Offer& offer) { return offer.price > _money; });
    const auto best = std::ranges::max_element(offers, {}, [](const Offer& offer) { return offer.gain / offer.price; });
    if (best == offers.end() || best->price > _money) return std::nullopt;
    if (spin && !isPressed && best->price >= *spin / kBuysPerSpin) return std::nullopt;
    return fmt::format("{}/{}", ToText(best->type), best->button);
}

bool SquadPlan::CanFightOn() const {
    const auto canHire = [this](const Troop& troop) {
        return !troop.isHealer && HasRoomFor(troop, false) && troop.stats->GetUnitPrice() <= _money;
    };
    return _fighters > 0 || std::ranges::any_of(_troops, canHire);
}

std::vector<SquadPlan::Offer> SquadPlan::Offers(bool wantsNewTypes) const {
    constexpr double kNextToNothing = 1e-6;
    double damage = kNextToNothing;
    double health = kNextToNothing;
    double healing = 0;
    for (const Troop& troop : _troops) {
        (troop.isHealer ? healing : damage) += troop.count * troop.Output();
        if (!troop.isHealer) health += troop.count * troop.stats->GetMaxHealth();
    }

    std::vector<Offer> offers;
    for (const Troop& troop : _troops) {
        const Game::BaseAttributes& stats = *troop.stats;
        // What one unit's output and health are worth to the squad.
        double outputShare = troop.Output() / damage;
        double healthShare = stats.GetMaxHealth() / health;
        if (troop.isHealer) {
            outputShare = kUsefulHealing * troop.Output() / (healing + health / kHealingSeconds);
            healthShare = kHealerExposure * outputShare;
        }
        if (HasRoomFor(troop, wantsNewTypes)) {
            offers.push_back({troop.type, "btnSpawnUnit", stats.GetUnitPrice(), outputShare + healthShare});
        }
        if (troop.count == 0 || _fighters == 0) continue;
        offers.push_back({troop.type, "btnPower", stats.GetPowerPrice(), kPowerGain * troop.count * outputShare});
        offers.push_back({troop.type, "btnHealth", stats.GetMaxHealthPrice(), kHealthGain * troop.count * healthShare});
        offers.push_back(
            {troop.type, "btnAtkSpd", stats.GetAttackSpeedPrice(), kSpeedGain * troop.count * outputShare});
    }
    return offers;
}

bool SquadPlan::HasRoomFor(const Troop& troop, bool wantsNewTypes) const {
    const int places = BehaviourBase::Configs().MaxAllyUnit();
    const int allies = BehaviourBase::GameData().AllyCount();
    if (allies >= places) return false;
    if (troop.isHealer) return troop.count * kFightersPerHealer < _fighters;
    const bool isNewest = &troop == &_troops.back();
    if (!wantsNewTypes || (isNewest && _troops.size() > 1) || _troops.back().isHealer) return true;
    return allies < places * (1 - kRoomForNextType);
}

std::optional<int> SquadPlan::SpinPrice() const {
    if (_troops.size() >= BehaviourBase::UI().GameplayScreen->UIControlUnit.size()) return std::nullopt;
    return Game::GameConfigs::GetPriceUnlockNewUnit(static_cast<int>(_troops.size()));
}

}  // namespace Playtest
