/*
 * Assembles the game's canvas and fills in the `PopupControl` through which its screens are
 * reached. Each builder adds its screen below the canvas and returns it to be stored, so the order
 * of the calls is also the order of drawing. The effect layer and the transition image come last,
 * on nested canvases with sorting orders of their own.
 */
#include "scenes/ui/Interface.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/widgets/CurrencyCollectEffect.h"
#include "scenes/ui/battle/BattlePopups.h"
#include "scenes/ui/battle/GameplayLayout.h"
#include "scenes/ui/battle/WheelLayout.h"
#include "scenes/ui/cards/CardsLayout.h"
#include "scenes/ui/episodes/EpisodePopups.h"
#include "scenes/ui/kit/Pieces.h"
#include "scenes/ui/menu/MainMenuLayout.h"
#include "scenes/ui/shop/ShopPopups.h"
#include "scenes/ui/tutorial/TutorialLayout.h"
#include "scenes/ui/workshop/WorkshopLayout.h"

namespace Scenes {
namespace {

// Above the cards that lift themselves out of their popup while they turn over.
constexpr int kEffectOrder = 20;
// Higher than the effects' order, so the transition also covers icons in flight.
constexpr int kTransitionOrder = 30;

// Serves as a template: `BuildOverlays` stores the function itself, and an effect exists only once
// it is called with an object.
CurrencyCollectEffect& CollectEffect(SceneObject& root) {
    constexpr int kIcons = 12;

    root.SetName("CurrencyCollectEffect");
    RectTransform& rect = RectTransform::Of(root).Place(Anchor::kCentre, {0, 0}, {0, 0});
    root.SetLocalScale(0.7f);
    auto& effect = rect.Add<CurrencyCollectEffect>();
    effect._cointSprite = CurrencyIcon(CurrencyType::Coin);
    effect._gemSprite = CurrencyIcon(CurrencyType::Gem);
    effect._starSprite = CurrencyIcon(CurrencyType::Star);
    effect._explosionRadius = 330;
    for (int i = 0; i < kIcons; ++i) {
        RectTransform& icon = rect.AddChild("Icon").Place(Anchor::kCentre, {0, 0}, {0, 0});
        icon.Object().SetActive(false);
        effect._currencyImages.push_back(&Picture(icon, ""));
        // Icon and sound lists grow together, so index i in one belongs to index i in the other.
        // The sources sit on the effect's own object because the icons are switched off here.
        effect._soundEffects.push_back(&rect.Add<AudioSource>());
    }
    return effect;
}

void BuildOverlays(RectTransform& canvas, PopupControl& ui) {
    RectTransform& effects = canvas.AddChild("Effects");
    effects.Add<Canvas>(kEffectOrder);
    ui._effectLayer = &effects.Object();
    ui._currencyCollectEffect = CollectEffect;

    RectTransform& black = canvas.AddChild("_transitionImage");
    black.Add<Canvas>(kTransitionOrder);
    ui._transitionImage = &black.Add<Image>(kBlack);
    // The image lies above the whole interface and would otherwise catch the touches meant for the
    // screens below.
    ui._transitionImage->takesTouches = false;
}

}  // namespace

// Later screens lie on top of earlier ones.
void BuildInterface(SceneObject& root) {
    RectTransform& canvas = root.AddChild("Canvas").Add<Canvas>().GetRect();
    auto& ui = canvas.Add<PopupControl>();
    ui.MainCanvasRect = &canvas;
    // The group sits on the canvas itself, so it acts on all the screens built below.
    ui._canvasGroup = &canvas.Add<CanvasGroup>();

    ui.MainMenuScreen = &BuildMainMenuScreen(canvas);
    ui.GameplayScreen = &BuildGameplayScreen(canvas);
    ui.LuckyUnitPopup = &BuildLuckyUnitPopup(canvas);
    ui.InGameOfferPopup = &BuildInGameOfferPopup(canvas);
    ui.PausePopup = &BuildPausePopup(canvas);
    ui.QuitSessionPopup = &BuildQuitSessionPopup(canvas);
    ui.LosePopup = &BuildLosePopup(canvas);

    ui.EpisodeWinPopup = &BuildEpisodeWinPopup(canvas);
    ui.NewEpisodePopup = &BuildNewEpisodePopup(canvas);
    ui.CardDetailsPopup = &BuildCardDetailsPopup(canvas);
    ui.NewCardPopup = &BuildNewCardPopup(canvas);
    ui.GachaCardPopup = &BuildGachaCardPopup(canvas);
    ui.WorkShopUpgradeDetailsPopup = &BuildWorkShopUpgradeDetailsPopup(canvas);
    // Takes `ui` itself, as it builds several popups and has no single one to return.
    BuildSalePopups(canvas, ui);
    ui.RatePopup = &BuildRatePopup(canvas);
    ui.SettingPopup = &BuildSettingPopup(canvas);
    ui.FreeRewardPopup = &BuildFreeRewardPopup(canvas);
    // The tutorial is handed the main menu out of `ui`, so this must come after `MainMenuScreen`
    // is set. Being built last of the screens, it also lies above them.
    ui.tutorial = &BuildTutorial(canvas, ui.MainMenu());

    BuildOverlays(canvas, ui);
}

}  // namespace Scenes
