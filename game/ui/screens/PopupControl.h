#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"
#include "game/core/events/EventName.h"
#include "game/core/events/Payload.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class CardDetailsPopup;
class CurrencyCollectEffect;
class EpisodeWinPopup;
class FreeRewardPopup;
class GachaCardPopup;
class GamePlayScreen;
class InGameOfferPopup;
class LosePopup;
class LuckyUnitPopup;
class MainMenuScreen;
class NewCardPopup;
class NewEpisodePopup;
class PausePopup;
class PopupSaleIAP;
class QuitSessionPopup;
class RatePopup;
class SettingPopup;
class Tutorial;
class UIScreenBase;
class WorkShopUpgradeDetailsPopup;
struct CardData;
struct SpawnUnitStruct;

/// A currency on screen: the icon that collected ones fly to, and the text that counts them.
struct CollectAnchor {
    RectTransform* rect;
    Text* text;
};

/// Owns the stack of open screens, and is the only one that opens them: everyone else raises an event, which the
/// routes in PopupControlRoutes.cpp turn into a screen. It also plays the black fade and holds the input switch.
class PopupControl final : public BehaviourBase {
public:
    static constexpr std::string_view TRANSITION_ID = "TransitionID_a87wrksdfg";

    static PopupControl* Instance();

    Game::MainMenuScreen& MainMenu() const { return *MainMenuScreen; }
    Game::NewCardPopup& NewCard() const { return *NewCardPopup; }
    Game::CardDetailsPopup& CardDetails() const { return *CardDetailsPopup; }
    Game::FreeRewardPopup& FreeReward() const { return *FreeRewardPopup; }

    /// The open screens, bottom first.
    std::span<UIScreenBase* const> States() const { return _states; }
    UIScreenBase* CurrentState() const { return _states.empty() ? nullptr : _states.back(); }
    bool IsGamePlayState(const UIScreenBase* screen) const;

    /// A full screen hides all open screens; a popup hides only a popup directly under it.
    void ShowUIScreen(UIScreenBase* screen);
    /// The bottom screen is never left this way.
    void OnBackToPreviousState();
    /// Closes the screen and all above it, if it is open.
    void ClearStatesTill(const UIScreenBase* screen);

    /// Fades to black and back with input off. `onBlack` may be null.
    void PlayTransition(std::function<void()> onBlack);
    /// Drops the running transition and fades back in; input stays as it is.
    void ClearTransition();
    /// The input switch of the whole interface.
    void SetInteracable(bool flag);

    /// A new effect for one use; it destroys itself.
    Game::CurrencyCollectEffect& GetCurrencyCollectEffect() const;
    Game::CurrencyCollectEffect& CurrencyCollectEffect() const { return GetCurrencyCollectEffect(); }
    CollectAnchor GetInGameStarCollectEffectPos() const;
    CollectAnchor GetInGameCoinCollectEffectPos() const;
    CollectAnchor GetMenuStarCollectEffectPos() const;
    CollectAnchor GetMenuDiamondCollectEffectPos() const;

    /// Leaves an event for the main menu to raise when it is next shown, in place of any earlier one.
    void SubscribeMainMenuShowEvent(EventName eventName, const Payload& param);
    void CheckShowNotiFreeRewardIAP();
    void ForceUnlockCard(int cardId);
    void ShowLose();
    void ResetUpgrade();
    void SetBaseValueUIUpgrade(EntityUnitType type, int orderUnlock);

    // Set by the scene.
    RectTransform* MainCanvasRect = nullptr;
    Game::LuckyUnitPopup* LuckyUnitPopup = nullptr;
    Game::LosePopup* LosePopup = nullptr;
    GamePlayScreen* GameplayScreen = nullptr;
    Game::PausePopup* PausePopup = nullptr;
    Game::InGameOfferPopup* InGameOfferPopup = nullptr;
    Game::MainMenuScreen* MainMenuScreen = nullptr;
    Game::NewCardPopup* NewCardPopup = nullptr;
    Game::QuitSessionPopup* QuitSessionPopup = nullptr;
    Game::EpisodeWinPopup* EpisodeWinPopup = nullptr;
    Game::CardDetailsPopup* CardDetailsPopup = nullptr;
    Game::WorkShopUpgradeDetailsPopup* WorkShopUpgradeDetailsPopup = nullptr;
    Game::NewEpisodePopup* NewEpisodePopup = nullptr;
    Game::GachaCardPopup* GachaCardPopup = nullptr;
    PopupSaleIAP* PopupSaleNoAds = nullptr;
    PopupSaleIAP* PopupSaleSpeedPack = nullptr;
    PopupSaleIAP* PopupScaleStarterPack = nullptr;
    PopupSaleIAP* PopupSaleEpicPack = nullptr;
    Game::RatePopup* RatePopup = nullptr;
    Game::SettingPopup* SettingPopup = nullptr;
    Game::FreeRewardPopup* FreeRewardPopup = nullptr;
    Tutorial* tutorial = nullptr;
    Template<Game::CurrencyCollectEffect> _currencyCollectEffect;
    /// The parent of the collect effects.
    SceneObject* _effectLayer = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Image* _transitionImage = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void PopAndHide();

    void AddAllListeners();
    void RemoveAllListeners();

    void OnFirstUnlockUnit(const std::array<int, 2>& typeAndOrder);
    void OnNewGame();
    void OnMainMenu();
    void OnLose() { ShowLose(); }
    void OnPausePopup(bool isShown);
    void OnIngameOffer();
    void OnSpawnAlly(const SpawnUnitStruct& spawn);
    void OnNewCardUnlock(const CardData& card);
    void OnLuckyUnitSpin();
    void OnQuitSession();
    void OnEpisodeWin();
    void OnShowCardDetails(CardEnum card);
    void OnShowWorkshopUpgradeDetails(WorkshopUpgrade upgrade);
    void OnHideNonConsumableIAP(const std::string& id);
    void OnEpisodeUnlock(int episode);
    void OnGachaCardUnlock(const std::vector<CardEnum>& cards);
    void OnShowSaleNoAdsPopup();
    void OnRateGame();
    void OnSetting();
    void OnFreeReward(CurrencyType type);
    void OnTutorialCard();
    void OnTutorialUpgrade();
    void OnLevelEnd();
    void OnStartLevel();
    void OnShowEpicPackSalePopup();
    void OnShowStarterPackSalePopup();
    void OnShowSpeedUpSalePopup();

    std::vector<UIScreenBase*> _states;
};

}  // namespace Game
