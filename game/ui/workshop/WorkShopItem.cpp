/*
 * Shows one upgrade's value and price and sells its next level. The row keeps no level or price of
 * its own: both are worked out from the player's data and the upgrade's configuration whenever
 * they are needed. `Init` must come before any refresh or click, as these read the stored data. A
 * purchase changes the player's data, and the crown change event then brings the row up to date
 * through `UpdateState`.
 */
#include "game/ui/workshop/WorkShopItem.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Core.h"
#include "game/core/audio/AudioController.h"
#include "game/core/util/MyUtils.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/ButtonClickAudio.h"
#include "game/ui/widgets/ButtonPressDown.h"
#include "game/ui/widgets/PriceText.h"
#include "game/ui/widgets/TweenId.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace Game {

void WorkShopItem::Init(const WorkshopUpgradeData& data) {
    _workshopUpgradeDatas = &data;
    Object().SetName(ToText(data.WorkshopUpgrade));
    _icon->SetSprite(data.Icon);
    _titleText->SetText(data.Title);
    UpdateState();
}

void WorkShopItem::UpdateState() {
    _valueText->SetText(FormatText(_workshopUpgradeDatas->ValueFormat, MyUtils::ToKM2Digit(ShownValue(Level()))));
    // At the maximum no price is asked for, so `GetCost` is not called for a level that has no
    // next one.
    _costText->SetText(IsAtMaximum() ? "Max" : PriceText(MyUtils::ToKM(Price())));
    SetInteractable(CanBuy());
}

void WorkShopItem::SetInteractable(bool isInteractable) {
    // The press component takes the opposite flag.
    _buttonPressDown->SetNonInteractable(!isInteractable);
}

Vec3 WorkShopItem::GetPosition() const {
    return _buttonPressDown->GetPosition();
}

void WorkShopItem::Upgrade() {
    // Checked again here, so a call while the button is greyed buys nothing.
    if (!CanBuy()) return;
    const WorkshopUpgrade upgrade = _workshopUpgradeDatas->WorkshopUpgrade;
    // Read before the level rises, since `Price` would then give the cost of the level after.
    const int price = Price();
    CurrencyData& purse = PlayerData().currencyData;

    // The level comes first, because paying refreshes every row.
    PlayerData().workShopDatas.UpgradeWorkshop(upgrade);
    purse.SetCrown(purse.Crown() - price);
    Audio::AudioController::Instance()->PlayAudio(Audio::AudioClipID::WorkShopUpgrade);
    // Needs the new level in place, because the text compares it with the one below.
    PlayUpgradeEffect();

    const std::string name = ToText(upgrade);
    AppTrackingEvent::PushEvent_UpgradeWorkshop(UI().MainMenu().Workshop().activePanelIndex, name);
    UI().tutorial->isUpgraded = true;
    AppTrackingEvent::PushEvent_StarOut(price, "upgrade_" + name);
}

void WorkShopItem::PlayUpgradeEffect() {
    _upgradeEffect->Play();
    const std::string id = TweenId(EFFECT_TEXT_STRING_ID, Object());
    Tweens::Kill(id);

    _effectText->SetAlpha(0);
    // Back to the start, as an earlier run leaves the text raised.
    _effectText->GetRect().SetAnchoredPosition(_valueText->GetRect().AnchoredPosition());
    // A shown value that goes from 12 to 15 reads "+3".
    _effectText->SetText("+" + MyUtils::ToKM2Digit(ShownValue(Level()) - ShownValue(Level() - 1)));

    const float fadeSeconds = 0.3f * _effectTextDuration;
    // With a duration of 1, the text rises and fades in until 0.3, stays until 0.7 and is gone at
    // 1.
    TweenSequence(*this)
        .Insert(0, Tweens::LocalMoveY(_effectText->Object(), _moveDistance, fadeSeconds).SetEase(Ease::OutCubic))
        .Insert(0, Tweens::Fade(*_effectText, 1, fadeSeconds).SetEase(Ease::OutCubic))
        .Insert(0.7f * _effectTextDuration, Tweens::Fade(*_effectText, 0, fadeSeconds).SetEase(Ease::OutCubic))
        .SetId(id);
}

void WorkShopItem::ShowInfo() {
    // The row only announces the request and leaves the showing of details to listeners.
    EventDispatcher().Dispatch(EventName::SHOW_WORKSHOP_UPGRADE_DETAILS, _workshopUpgradeDatas->WorkshopUpgrade);
    ButtonClickAudio::Play();
}

void WorkShopItem::OnCreate() {
    EventDispatcher().AddListener(EventName::PERMINENT_CROWN_CHANGE, this, &WorkShopItem::UpdateState);
    _upgradeButton->onClick.Set(this, [this] { Upgrade(); });
    _showInfoButton->onClick.Set(this, [this] { ShowInfo(); });
}

void WorkShopItem::OnEnable() {
    // Keeps old text, such as that of an effect cut short, from showing when the row comes back.
    _effectText->SetText("");
}

int WorkShopItem::Level() const {
    return PlayerData().workShopDatas.GetWorkshopUpgradeLevel(_workshopUpgradeDatas->WorkshopUpgrade);
}

bool WorkShopItem::IsAtMaximum() const {
    // A level above the maximum counts as the maximum too.
    return Level() >= _workshopUpgradeDatas->MaxLevel;
}

int WorkShopItem::Price() const {
    return _workshopUpgradeDatas->GetCost(Level());
}

bool WorkShopItem::CanBuy() const {
    // The maximum is tested first, so the price is worked out only when there is a level to buy.
    return !IsAtMaximum() && PlayerData().currencyData.Crown() >= Price();
}

float WorkShopItem::ShownValue(int level) const {
    // Scaled for reading only: a value of 0.05 with a display multiplier of 100 shows as 5.
    return _workshopUpgradeDatas->GetMultiplierValue(level) * _workshopUpgradeDatas->displayValueMultiplier;
}

}  // namespace Game
