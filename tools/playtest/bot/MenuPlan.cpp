/*
 * Turns the player's progress and purse into errands, each with its goal first and the ways to it
 * behind. The workshop planner gathers the offers of all three panels into one bargain and looks
 * at the purse only at the end. The card planner takes the first step that applies, and the play
 * planner has an answer in any state. Nothing is kept between calls, so each errand fits only the
 * state in which it was asked for.
 */
#include "tools/playtest/bot/MenuPlan.h"

#include "engine/base/Text.h"
#include "game/core/Core.h"
#include "game/core/GameAssets.h"
#include "game/ui/cards/CardsScreen.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/screens/PopupControl.h"
#include "tools/playtest/Prelude.h"

namespace Playtest {
namespace {

using Game::BehaviourBase;

/// How much a level is worth paying for, beside a level of power.
double Appeal(Game::WorkshopUpgrade upgrade) {
    using enum Game::WorkshopUpgrade;
    switch (upgrade) {
        case Power:
        case Health:
        case CashKillBonus:
        case CrownsKillBonus:
        case MultishotCount:
        case RicochetCount:
        case MaxUnit: return 1;
        case AttackSpeed:
        case CriticalChance:
        case CriticalFactor:
        case HealthRegen:
        case DefensePercentage:
        case ReviveChance:
        case StartCash: return 0.6;
        // An upgrade that isn't listed above lands here, and wins only when it costs less than 0.3
        // of what a level of power does.
        default: return 0.3;
    }
}

// A group at 300 weighs as much as a level of power at 150.
constexpr double kGroupAppeal = 2;

/// Keeps the workshop's best offer: the lowest price for its appeal.
struct Bargain {
    void Consider(int offerPrice, double appeal, int offerPanel, std::string offerButton) {
        // A level at 60 with an appeal of 0.6 weighs 100, and so loses to a level of power at 90.
        // On a tie the earlier offer stays, and the infinite start lets the first one in.
        if (offerPrice / appeal >= weighedPrice) return;
        *this = {offerPrice / appeal, offerPrice, offerPanel, std::move(offerButton)};
    }

    void ConsiderPanel(int index, std::span<const Game::WorkshopUpgradeGroupData> groups, std::size_t bought) {
        // Groups open in order, so the count of open ones is also the index of the one for sale:
        // with 2 bought, groups[2] is offered, and levels come from groups 0 and 1. The min below
        // keeps a count larger than the table from overrunning the span.
        if (bought < groups.size()) Consider(groups[bought].Cost, kGroupAppeal, index, "_unlockUpgradeBtn");
        for (const Game::WorkshopUpgradeGroupData& group : groups.first(std::min(bought, groups.size()))) {
            for (const Game::WorkshopUpgradeData* data : group.WorkshopUpgradeDatas) {
                const Game::WorkshopUpgrade upgrade = data->WorkshopUpgrade;
                const int level = BehaviourBase::PlayerData().workShopDatas.GetWorkshopUpgradeLevel(upgrade);
                if (level >= data->MaxLevel) continue;
                Consider(data->GetCost(level), Appeal(upgrade), index, ToText(upgrade) + "/_upgradeButton");
            }
        }
    }

    double weighedPrice = std::numeric_limits<double>::infinity();
    int price = 0;
    int panel = 0;
    std::string button;
};

}  // namespace

Errand NextWorkshopErrand() {
    const Game::PlayerData& player = BehaviourBase::PlayerData();
    if (!player.isUpgradeScreenUnlocked) return {};
    const Game::WorkshopGroups& groups = Game::GameAssets::Get().workshopGroups;
    Bargain best;
    best.ConsiderPanel(0, groups.attack, player.workShopDatas.attackPanelData.GroupUnlocked());
    best.ConsiderPanel(1, groups.defense, player.workShopDatas.defensePanelData.GroupUnlocked());
    best.ConsiderPanel(2, groups.utils, player.workShopDatas.utilsPanelData.GroupUnlocked());
    // The purse is compared with the best offer alone. If that costs 500 and the player has 400,
    // the answer is empty even when something at 100 is on sale, and so the crowns add up. The
    // button stays empty when every group is bought and every level is at its maximum.
    if (best.button.empty() || player.currencyData.Crown() < best.price) return {};
    return {fmt::format("_workshopPanels{}/{}", best.panel, best.button),
            fmt::format("WorkshopScreen/toggleButtons{}", best.panel), "NavBar/UPGRADE"};
}

Errand NextCardErrand() {
    const Game::PlayerData& player = BehaviourBase::PlayerData();
    if (!player.isCardScreenUnlocked) return {};
    const Game::CardsSaveData& saved = player.cardsSaveData;
    const Game::CardConfigs& cards = BehaviourBase::Configs().cardConfigs;
    const auto onPage = [](const std::string& name) { return Errand{"CardsScreen/" + name, "NavBar/CARDS"}; };

    // The first card that isn't worn decides: it goes into a free place, or else calls for a new
    // slot. Slots are thus bought only when a card waits for one, and if the slot is too dear, the
    // diamonds may still go to a new card below.
    for (const auto& [card, copies] : saved.cardUnlocked) {
        if (saved.IsActiveCard(card)) continue;
        if (saved.CanAddActiveCard()) return onPage(ToText(card));
        if (player.currencyData.Diamond() >= cards.GetUnlockSlotCost(saved.openedSlot)) {
            return onPage(fmt::format("_cardSlots{}", saved.openedSlot));
        }
    }
    const bool canBuy = player.currencyData.Diamond() >= cards.cardUnlockCost &&
                        BehaviourBase::UI().MainMenu().CardsScreen().HasCardToUnlock();
    return canBuy ? onPage("_buyCardBtn") : Errand();
}

Errand PlayErrand() {
    const Game::LevelProgressData& progress = BehaviourBase::PlayerData().levelProgressData;
    // While an older episode is selected, the goal is the step forward, so it can take several
    // errands before one aims at the play button.
    if (progress.acitveEpisode < progress.episodeUnlocked) return {"BattleScreen/_nextBtn", "NavBar/BATTLE"};
    // When the play button can't be reached, a step back is tried before the battle tab.
    return {"BattleScreen/_btnPlay", "BattleScreen/_prevBtn", "NavBar/BATTLE"};
}

}  // namespace Playtest
