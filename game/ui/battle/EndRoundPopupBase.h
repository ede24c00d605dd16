#pragma once

#include "game/ui/screens/UIPopupBase.h"

namespace Game {

/// A popup at the end of a run: an ad doubles the run's crowns, or the player goes on without.
class EndRoundPopupBase : public UIPopupBase {
public:
    /// Whether leaving the battle now should be followed by an interstitial. Ask before leaving.
    static bool IsInterstitialDue();
    static void ShowEndRoundInterstitial();

    virtual void OnRewardBtnClick();
    virtual void OnContinueBtnClick();
    /// Switches input on; each kind then leaves the battle in its own way.
    virtual void Continue();
    /// Starts a new run of the chosen episode.
    void OnClickbtnReplay();

    // Set by the scene. Only a popup that may be dismissed has a close button.
    Button* _closeBtn = nullptr;
    Button* _rewardBtn = nullptr;
    Button* _continueBtn = nullptr;

protected:
    void OnFirstFrame() override;

private:
    void DoubleCrowns();
};

}  // namespace Game
