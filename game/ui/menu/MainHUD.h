#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Game {

class NavBarHUD;
class TopBarHUD;

/// What lies over the main menu's pages: the top bar, the tabs, and a notice for a feature that is still to come.
class MainHUD final : public UIScreenBase {
public:
    /// The numbers of the pages and their tabs; the names are their titles. `EVENT` has no page.
    enum MainMenuScreen : int { SHOP, CARDS, BATTLE, UPGRADE, EVENT };
    BOOST_DESCRIBE_NESTED_ENUM(MainMenuScreen, SHOP, CARDS, BATTLE, UPGRADE, EVENT)

    static constexpr std::string_view COMING_SOON_EFFECT = "ComingSoonEffect";

    TopBarHUD& Top() const { return *_topBar; }
    NavBarHUD& BottomNavigation() const { return *_navBar; }

    void ShowTitleOf(int page);
    /// Floats the notice up and fades it out, from the start if it is on its way.
    void PlayCommingSoonEffect();

    // Set by the scene.
    TopBarHUD* _topBar = nullptr;
    NavBarHUD* _navBar = nullptr;
    CanvasGroup* _comingSoonCanvasGroup = nullptr;
    /// May be null.
    Button* _comingSoonBtn = nullptr;

protected:
    void OnCreate() override;
};

}  // namespace Game
