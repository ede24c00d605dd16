#include "tools/playtest/bot/Bot.h"

#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Core.h"
#include "game/ui/battle/GamePlayScreen.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/wheel/LuckyUnitPopup.h"
#include "game/ui/wheel/UnitSelectSpinButton.h"
#include "tools/playtest/Aim.h"
#include "tools/playtest/bot/MenuPlan.h"
#include "tools/playtest/bot/SquadPlan.h"

namespace Playtest {
namespace {

using Game::BehaviourBase;

// Seconds.
constexpr double kGlance = 0.25;
/// After a tap that may set a page sliding or a popup opening.
constexpr double kSettle = 0.6;
/// How long a squad without fighters is given for one to be revived.
constexpr double kMourning = 3;
/// How long it watches a battle in which the enemy loses no health.
constexpr double kPatience = 150;
/// It goes to play after this long in the menu, whatever is left to buy.
constexpr double kLongestVisit = 120;

/// What the local services lay over the game, by the control that closes it.
constexpr std::array kOverlays{"Ad/close", "StoreDialog/cancel", "ReviewDialog/close"};
/// The ways on from a popup that cost nothing, the best first.
constexpr std::array kWaysOn{"_claimBtn", "_equipBtn", "_continueBtn", "_nextBtn",
                             "_closeBtn", "_btnClose", "_closeButton"};

/// What the bot remembers. It lasts as long as the launch.
struct Memory {
    RunLog log;
    float enemyHealth = 0;
    // The session's time at which each was last so.
    double sawProgress = 0;
    double couldFight = 0;
    double wasOutOfMenu = 0;
    double wasPlaying = 0;
};

bool IsRanged(Game::EntityUnitType type) {
    return BehaviourBase::Configs().GetUnitData(type)->CharacterType == Game::CharacterType::Ranged;
}

class Bot {
public:
    Bot(Session& session, double seconds, std::optional<Game::EntityUnitType> favourite)
        : _session(session), _end(session.Elapsed() + seconds), _favourite(favourite) {}

    std::vector<RunRecord> Play() {
        // Its patience starts afresh only if something else has had the game since the last call.
        if (_memory.wasPlaying != _session.Elapsed()) {
            _memory.sawProgress = _memory.couldFight = _memory.wasOutOfMenu = _session.Elapsed();
        }
        while (HasTime()) {
            _memory.log.Watch(_session.Elapsed());
            Act();
            Wait(kGlance);
        }
        _memory.wasPlaying = _session.Elapsed();
        return _memory.log.TakeFinished();
    }

private:
    void Act() {
        if (_session.GetApp().IsPaused()) return CloseOverlay();
        const auto* router = Game::PopupControl::Instance();
        const Game::UIScreenBase* top = router ? router->CurrentState() : nullptr;
        if (!top) return;

        const bool isInMenu = std::ranges::count(router->States(), router->GameplayScreen) == 0;
        (isInMenu ? _memory.sawProgress : _memory.wasOutOfMenu) = _session.Elapsed();
        if (isInMenu) _memory.couldFight = _session.Elapsed();

        if (top == router->GameplayScreen) return Fight();
        if (top == router->MainMenuScreen) return VisitMenu();
        if (top == router->LuckyUnitPopup) return ChooseUnit(*router->LuckyUnitPopup);
        LeavePopup(top->Object().Name());
    }

    void Fight() {
        const Game::GameData& run = BehaviourBase::GameData();
        const SquadPlan plan;
        if (plan.CanFightOn()) _memory.couldFight = _session.Elapsed();
        const float enemyHealth = run.GetTotalEnemyHealth();
        if (std::exchange(_memory.enemyHealth, enemyHealth) != enemyHealth) _memory.sawProgress = _session.Elapsed();
        // The controls are off between two stages.
        if (run.HasLevelEnded() || FollowHand()) return;

        if (IsHopeless()) {
            TryTap("GameplayScreen/btnPause");
        } else if (const auto button = plan.NextButton(_favourite != BehaviourBase::Configs().startUnit)) {
            if (!TryTap(*button)) CloseOverlay();
        }
    }

    bool IsHopeless() const {
        const double now = _session.Elapsed();
        return now - _memory.couldFight > kMourning || now - _memory.sawProgress > kPatience;
    }

    void ChooseUnit(const Game::LuckyUnitPopup& wheel) {
        if (wheel.btnSkip->Object().IsActiveInHierarchy()) TryTap("LuckyUnitPopup/btnSkip");
        if (!wheel._unitSelectionPanel->IsActive()) return;
        Wait(kSettle);
        std::array choices{wheel._unitSelectSpinButton1, wheel._unitSelectSpinButton2};
        if (_session.GetRandom().Range(0, 2) == 1) std::swap(choices[0], choices[1]);
        // A squad needs both a front and a back, so shooters are followed by a type that fights up close.
        const bool hasBack = IsRanged(BehaviourBase::GameData().upgradeData.GetUnlocekedTypes().back());
        const auto appeal = [&](const Game::UnitSelectSpinButton* choice) {
            return std::pair(choice->UnitType() == _favourite, hasBack && !IsRanged(choice->UnitType()));
        };
        TryTap(std::ranges::max(choices, {}, appeal)->Object().Name());
    }

    void VisitMenu() {
        if (FollowHand() || Game::Tutorial::isRunning()) return;
        Errand errand;
        if (_session.Elapsed() - _memory.wasOutOfMenu < kLongestVisit) {
            errand = NextCardErrand();
            if (errand.empty()) errand = NextWorkshopErrand();
        }
        if (errand.empty()) errand = PlayErrand();

        const auto tapped = std::ranges::find_if(errand, [this](const std::string& target) { return TryTap(target); });
        if (tapped == errand.end()) return CloseOverlay();
        if (tapped != errand.begin()) Wait(kSettle);
    }

    void LeavePopup(const std::string& name) {
        Wait(kSettle);
        if (name == "PausePopup") {
            TryTap(IsHopeless() ? "PausePopup/btnHome" : "PausePopup/btnResume");
        } else if (std::ranges::none_of(kWaysOn, [&](const char* button) { return TryTap(name + "/" + button); })) {
            CloseOverlay();
        }
    }

    void CloseOverlay() {
        for (const char* button : kOverlays) {
            if (TryTap(button)) return;
        }
    }

    /// Says whether the tutorial's hand is up.
    bool FollowHand() {
        if (!BehaviourBase::UI().tutorial->_handTransform->Object().IsActiveInHierarchy()) return false;
        Wait(kSettle);
        if (const auto hand = _session.Find("_handTransform")) TapAt(hand->rect.Centre());
        return true;
    }

    /// Does nothing when the target cannot be reached or is greyed.
    bool TryTap(const Target& target) {
        const auto sight = _session.Find(target);
        if (!sight || sight->interactable == false) return false;
        try {
            TapAt(AimAt(target));
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

    void TapAt(Vec2 point) {
        if (HasTime()) _session.TapAt(point);
    }

    void Wait(double seconds) {
        const double until = std::min(_session.Elapsed() + seconds, _end);
        while (IsBefore(until)) {
            _session.RunFrames(1);
            _memory.log.Watch(_session.Elapsed());
        }
    }

    bool HasTime() const { return IsBefore(_end); }
    bool IsBefore(double time) const { return _session.Elapsed() + Session::kFrame / 2 < time; }

    Session& _session;
    double _end;
    std::optional<Game::EntityUnitType> _favourite;
    Memory& _memory = LaunchState<Memory>();
};

}  // namespace

std::vector<RunRecord> RunBot(Session& session, double seconds, std::optional<Game::EntityUnitType> favourite) {
    session.Resume();
    return Bot(session, seconds, favourite).Play();
}

}  // namespace Playtest
