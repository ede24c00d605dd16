#include "scenes/ui/tutorial/TutorialLayout.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/menu/NavBarHUD.h"
#include "game/ui/tutorial/Tutorial.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

/// Above the cards that lift themselves out of their popup, and below the flying icons.
constexpr int kHandOrder = 15;

/// Taps with the hand over and over, sending a ripple out from the fingertip.
class Tapping final : public Component {
public:
    Tapping(RectTransform& hand, Image& ripple) : _hand(hand), _ripple(ripple) {}

private:
    void OnUpdate() override {
        const float phase = std::fmod(Time::Now(), 0.9f) / 0.9f;
        _hand.SetAnchoredPosition({0, -14 - 40 * std::sin(phase * kPi)});
        _ripple.Object().SetLocalScale(0.3f + phase);
        _ripple.SetAlpha(1 - phase);

        // It comes from below, where it hides nothing that matters, unless it has no room there.
        const float roomBelow = Object().Position().y - RectOf(*this).Parent()->WorldRect().min.y;
        _hand.Parent()->Object().SetLocalRotation(RotationZ(roomBelow > 300 ? 20 : 205));
    }

    RectTransform& _hand;
    Image& _ripple;
};

RectTransform& BuildHand(RectTransform& layer) {
    RectTransform& tip = layer.AddChild("_handTransform").Place(Anchor::kCentre, {0, 0}, {150, 150});
    Image& ripple = Picture(tip.AddChild("Ripple"), "ui/ring");
    RectTransform& arm = tip.AddChild("Arm");
    const Sprite sprite = Sprite::Load("ui/hand");
    RectTransform& hand = arm.AddChild("Hand").Place(Anchor::kCentre, {0, 0}, sprite.Size(), sprite.Pivot());
    Picture(hand, sprite.Name());
    tip.Add<Tapping>(hand, ripple);
    return tip;
}

SceneObject& BuildBlocker(const NavBarHUD& tabs) {
    // It reaches under the tabs, which are drawn and touched over it, and up behind a notch.
    RectTransform& blocker = RectOf(tabs).Parent()->AddChild("_blocker").Stretch({0, -400, 0, 0});
    blocker.Object().SetSiblingIndex(tabs.Object().SiblingIndex());
    blocker.Object().SetActive(false);
    blocker.Add<Image>(Palette::kDimmer.WithAlpha(0.55f));
    return blocker.Object();
}

}  // namespace

Tutorial& BuildTutorial(RectTransform& canvas, const MainMenuScreen& menu) {
    RectTransform& layer = canvas.AddChild("Tutorial");
    layer.Add<Canvas>(kHandOrder);
    auto& tutorial = layer.Add<Tutorial>();
    tutorial._handTransform = &BuildHand(layer);
    tutorial._blocker = &BuildBlocker(menu.BottomNavigation());
    return tutorial;
}

}  // namespace Scenes
