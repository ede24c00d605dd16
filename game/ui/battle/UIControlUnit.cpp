/*
 * Runs one unit type's row: its count, three stats and four prices, kept as copies of the type's
 * attributes. A click pays through Buy, which takes the money and sends an upgrade request; the
 * row then reads the new value and price back from the attributes and redraws. This relies on the
 * request having been handled by the time Dispatch returns. Changes of money or squad size only
 * refresh the greying.
 */
#include "game/ui/battle/UIControlUnit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/core/Core.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "game/core/util/MyUtils.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/ButtonPressDown.h"
#include "game/ui/widgets/PriceText.h"

namespace Game {
namespace {

bool IsSquadFull() {
    return BehaviourBase::GameData().AllyCount() >= BehaviourBase::Configs().MaxAllyUnit();
}

}  // namespace

UpgradeData& UIControlUnit::UpgradeData() {
    return GameData().upgradeData;
}

void UIControlUnit::SetBaseValueUpgrade(const BaseAttributes& attributes) {
    // A freshly unlocked row starts with a count of one; ALLY_CHANGE does not correct it, only
    // UpdateCountEntity or a purchase does.
    currentUnit = 1;
    currentPower = attributes.GetPower();
    currentHealth = attributes.GetMaxHealth();
    currentAtkSpd = attributes.GetAttackSpeed();
    currentPriceUnit = attributes.GetUnitPrice();
    currentPricePower = attributes.GetPowerPrice();
    currentPriceHealth = attributes.GetMaxHealthPrice();
    currentPriceAtkSpd = attributes.GetAttackSpeedPrice();
    UpdateUI();
}

void UIControlUnit::ResetUpgrade() {
    _unlock = false;
    currentUnit = currentPower = currentHealth = currentAtkSpd = 0;
    // The prices stand at 1, not 0, until SetBaseValueUpgrade brings the real ones.
    currentPriceUnit = currentPricePower = currentPriceHealth = currentPriceAtkSpd = 1;
    UpdateUI();
}

// The buttons are greyed by the copied prices, so those must be up to date before this is called.
void UIControlUnit::UpdateUI() {
    UpdateButtons();
    txtCountEntity->SetText(MyUtils::ToKM(TruncateToInt(currentUnit)));
    txtPriceEntity->SetText(PriceText(MyUtils::ToKM(currentPriceUnit)));
    txtCurrentPower->SetText(MyUtils::ToKM2Digit(currentPower));
    txtPricePower->SetText(PriceText(MyUtils::ToKM(currentPricePower)));
    txtCurrenthealth->SetText(MyUtils::ToKM2Digit(currentHealth));
    txtPriceHealth->SetText(PriceText(MyUtils::ToKM(currentPriceHealth)));
    txtCurrentATKSPD->SetText(MyUtils::ToKM2Digit(currentAtkSpd));
    txtPriceATKSPD->SetText(PriceText(MyUtils::ToKM(currentPriceAtkSpd)));
}

void UIControlUnit::UpdateCountEntity(int count) {
    currentUnit = static_cast<float>(count);
    txtCountEntity->SetText(MyUtils::ToKM(count));
}

// This looks at the money alone. The limit on the squad is checked apart from it, in UpdateButtons
// and in the click.
bool UIControlUnit::CanSpawnUnit() const {
    return GameData().Money() >= currentPriceUnit;
}

Vec3 UIControlUnit::GetSpawnUnitButtonPosition() const {
    return btnSpawnUnit->Object().Position();
}

void UIControlUnit::OnclickbtnSpawnUnit() {
    // The squad is checked first, because Buy takes the money as soon as it is called and a full
    // squad would get no unit for it.
    if (IsSquadFull() || !Buy(currentPriceUnit, EventName::UPGRADE_UNIT_AMOUNT)) return;
    const SceneObject& entry = *Gameplay().PosSpawAlly;
    // The unit appears at the battle's entry point, with that object's position and rotation.
    EventDispatcher().Dispatch(EventName::SPAWN_ALLY, SpawnUnitStruct{unitType, entry.Position(), entry.Rotation()});
    currentUnit = Attributes().GetUnitAmount();
    currentPriceUnit = Attributes().GetUnitPrice();
    UpdateUI();

    // The exchange sets the flag and returns its old value, so only the player's first bought unit
    // ends the tutorial and is tracked.
    if (!std::exchange(PlayerData().isIngameTutorialShowed, true)) {
        AppTrackingEvent::PushEvent_TutorialEnd(AppTrackingEvent::TutorialType::_ingame);
        UI().tutorial->StopHand();
    }
}

void UIControlUnit::OnclickbtnPower() {
    // A failed purchase changes nothing, so the row can stay as it is. The health and attack speed
    // clicks work the same way.
    if (!Buy(currentPricePower, EventName::UPGRADE_POWER)) return;
    currentPower = Attributes().GetPower();
    currentPricePower = Attributes().GetPowerPrice();
    UpdateUI();
}

void UIControlUnit::OnclickbtnHealth() {
    if (!Buy(currentPriceHealth, EventName::UPGRADE_HEALTH)) return;
    currentHealth = Attributes().GetMaxHealth();
    currentPriceHealth = Attributes().GetMaxHealthPrice();
    UpdateUI();
}

void UIControlUnit::OnClickbtnAtkspd() {
    if (!Buy(currentPriceAtkSpd, EventName::UPGRADE_ATKSPD)) return;
    currentAtkSpd = Attributes().GetAttackSpeed();
    currentPriceAtkSpd = Attributes().GetAttackSpeedPrice();
    UpdateUI();
}

void UIControlUnit::OnFirstFrame() {
    btnSpawnUnit->onClick.Set(this, [this] { OnclickbtnSpawnUnit(); });
    btnPower->onClick.Set(this, [this] { OnclickbtnPower(); });
    btnHealth->onClick.Set(this, [this] { OnclickbtnHealth(); });
    btnAtkSpd->onClick.Set(this, [this] { OnClickbtnAtkspd(); });
    // Neither event changes a text, so only the greying follows them.
    EventDispatcher().AddListener(EventName::MONEY_CHANGE, this, &UIControlUnit::UpdateButtons);
    EventDispatcher().AddListener(EventName::ALLY_CHANGE, this, &UIControlUnit::UpdateButtons);
    // Money or squad may have changed before the row began to listen, so the greying is brought up
    // to date once by hand.
    UpdateButtons();
}

// The result is dereferenced unchecked, so the row's type must have attributes in the run's
// upgrade data.
const BaseAttributes& UIControlUnit::Attributes() const {
    return *UpgradeData().GetUnitAttribute(unitType);
}

void UIControlUnit::UpdateButtons() {
    const BigNumber& money = GameData().Money();
    // Spawning is the one purchase with a second condition: enough money does not help while the
    // squad is full.
    _spawnUnitButtonView->SetNonInteractable(!CanSpawnUnit() || IsSquadFull());
    _powerButtonView->SetNonInteractable(money < currentPricePower);
    _healthButtonView->SetNonInteractable(money < currentPriceHealth);
    _atkSpdButtonView->SetNonInteractable(money < currentPriceAtkSpd);
}

// Returns false and touches nothing if the money is short. Otherwise 100 money and a price of 30
// leave 70, and the request names this row's type. The price is an argument because the caller's
// copy is replaced only afterwards.
bool UIControlUnit::Buy(int price, EventName request) {
    if (GameData().Money() < price) return false;
    // The money is taken before the request goes out, so whoever handles it already sees the
    // reduced amount.
    GameData().SetMoney(GameData().Money() - price);
    EventDispatcher().Dispatch(request, unitType);
    return true;
}

}  // namespace Game
