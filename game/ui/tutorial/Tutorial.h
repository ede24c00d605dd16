#pragma once

#include <functional>

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class RectTransform;
}

namespace Game {

class NavBarHUD;
class UIScreenBase;

/// Leads a new player through the workshop and then through the cards: a hand points at the next control while the
/// tabs are locked, and each step waits for a flag that the screens set.
class Tutorial final : public BehaviourBase {
public:
    /// Whether either tutorial is under way.
    static bool isRunning();

    NavBarHUD& BottomNavigation() const;

    /// Each unlocks its page in the player's data at once, so it is never offered twice.
    void StartUpgradeTutorial();
    void StartCardTutorial();

    void PlayHand(const Vec3& position);
    /// Keeps the hand on a control of that screen, and out of sight while another screen is on top.
    void PointAt(const UIScreenBase& screen, std::function<Vec3()> target);
    void StopHand();

    // What the player has done in this scene. The screens set these, and nothing clears them.
    bool isOpenWorkShop = false;
    bool isRewardStarCollected = false;
    bool isUpgraded = false;
    bool isCardScreenOpened = false;
    bool isDiamondCollected = false;
    bool isCardUnlocked = false;
    bool isCardClaimed = false;
    bool isShowCardDetails = false;
    bool isCardEquipped = false;

    // Set by the scene.
    RectTransform* _handTransform = nullptr;
    /// Covers the main menu but for its tabs.
    SceneObject* _blocker = nullptr;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnUpdate() override { FollowTarget(); }

    Routine UpgradeRoutine();
    Routine CardRoutine();
    Routine EquipRoutine();
    Routine WaitFor(const bool& flag);
    /// Ends with the hand on the gift's claim button.
    Routine OfferGift(CurrencyType type);

    /// Leaves the player no way but to that page.
    void Begin(int page);
    void PointAtTab(int page);
    void FollowTarget();

    const UIScreenBase* _handScreen = nullptr;
    std::function<Vec3()> _handTarget;
};

}  // namespace Game
