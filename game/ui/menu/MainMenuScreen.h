#pragma once

#include <string>
#include <vector>

#include "game/core/events/EventName.h"
#include "game/core/events/Payload.h"
#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class RectTransform;
class ScrollView;
class SnapPager;
}  // namespace Engine

namespace Game {

class BattleScreen;
class CardsScreen;
class MainHUD;
class NavBarHUD;
class ShopScreen;
class TopBarHUD;
class UIScrollPageBase;
class WorkshopScreen;

/// The screen between battles: four pages side by side under the top bar and the tabs. Each time it is shown it raises
/// the event that was left for it and banks the crowns of the last run.
class MainMenuScreen final : public UIScreenBase {
public:
    // Three of these hide the type that they return.
    WorkshopScreen& Workshop() const { return *_workshopScreen; }
    Game::ShopScreen& ShopScreen() const { return *_shopScreen; }
    Game::CardsScreen& CardsScreen() const { return *_cardsScreen; }
    Game::TopBarHUD& TopBarHUD() const;
    NavBarHUD& BottomNavigation() const;

    void Show(bool hasAnim) override;
    /// Leaves an event for the next showing, in place of any earlier one. The payload is kept until then, so it must be
    /// none or a small plain value.
    void SubscribeShowEvent(EventName eventName, const Payload& param);

    /// Pulses the badge on the shop's tab while a free reward waits there.
    void CheckShowNotiFreeRewardIAP();
    /// Takes away the offer of a permanent pack that the player now owns.
    void HideNonConsumableIAP(const std::string& id);
    /// Allows or forbids swiping between the pages.
    void ToggleScrollView(bool isOn);
    /// Locks the pages that the tutorials have not opened yet.
    void LockMainMenuTabs();
    /// The pager has come to rest on that page.
    void OnPageChanged(int index);

    // Set by the scene.
    ScrollView* _scrollRect = nullptr;
    SnapPager* _scrollSnap = nullptr;
    BattleScreen* _battleScreen = nullptr;
    WorkshopScreen* _workshopScreen = nullptr;
    Game::ShopScreen* _shopScreen = nullptr;
    Game::CardsScreen* _cardsScreen = nullptr;
    MainHUD* mainHUD = nullptr;
    RectTransform* _notiRect = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OpenScreen(int page);

    std::vector<UIScrollPageBase*> _scrollPages;
    EventName _OnShowEventName = EventName::NONE;
    Payload _onShowEventParam;
};

}  // namespace Game
