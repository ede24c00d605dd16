/*
 * Builds the popups for sales, rating, settings and free rewards, each hidden until it is shown.
 * They share a course: add the screen, lay a backdrop, put a framed panel in its safe area, then
 * fill the panel and store the parts in the popup's fields. Texts and icons that depend on the
 * moment are left empty for the popup class to fill. Buttons are tracked under the popup's own
 * placement, so their clicks can be told apart from those elsewhere.
 */
#include "scenes/ui/shop/ShopPopups.h"

#include "game/core/save/PlayerData.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/shop/FreeRewardPopup.h"
#include "game/ui/shop/PopupSaleIAP.h"
#include "game/ui/shop/RatePopup.h"
#include "game/ui/shop/SettingPopup.h"
#include "game/ui/widgets/ButtonClickAudio.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"
#include "scenes/ui/shop/PackTiles.h"

namespace Scenes {
namespace {

/// Crosses the loudspeaker on its object out while the sound is off.
class SoundIcon final : public BehaviourBase {
    // Reads the setting on each update, so the icon follows the switch without being told of a
    // change.
    void OnUpdate() override { Object().Get<Image>()->SetSprite(PlayerData().audioSetting.isSFXOn ? _on : _off); }

    // Both are loaded with the component, so the updates merely swap sprites.
    Sprite _on = Sprite::Load("icons/sound");
    Sprite _off = Sprite::Load("icons/sound_off");
};

// One layout serves all the sale popups; the offer supplies the title, ribbon colours, picture and
// pack.
PopupSaleIAP& BuildSalePopup(RectTransform& canvas, std::string name, const Offer& offer, std::string typeShop) {
    auto& popup = AddScreen<PopupSaleIAP>(canvas, std::move(name));
    popup._typeShop = std::move(typeShop);
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {880, 1110}, offer.title, offer.colors).panel;
    popup._mainRect = &panel;
    // The 140 kept free at the bottom is for the decline button, which is centred at 82 and 96
    // high, and so spans 34 to 130.
    popup._iapRemoveAds = &AddOfferPoster(panel, offer, 140);
    popup._closeBtn = &CloseButton(panel, "_closeBtn").Tracked(Placement::sale_no_ad, "close").button;

    RectTransform& decline = panel.AddChild("_continueBtn").Place(Anchor::kBottom, {0, 82}, {400, 96});
    // This button is bare text without a face, so it is put together by hand, and the click sound
    // and tracking have to be added one by one.
    popup._continueBtn = &decline.Add<Button>();
    decline.Add<ButtonClickAudio>();
    decline.Add<UIButtonTracking>(Placement::sale_no_ad, "continue");
    Paragraph(decline.AddChild("Label"), "No, thanks", 42, Palette::kGrey.lip);
    return popup;
}

void BuildStars(RectTransform& rect, RatePopup& popup) {
    Panel(rect, "ui/panel", Palette::kPopupWell);
    popup._startGoldSpr = Sprite::Load("icons/rating_gold");
    popup._startGraySpr = Sprite::Load("icons/rating_grey");
    for (int i = 0; i < 5; ++i) {
        // The middle star, i = 2, sits at 0 and the outer ones at -280 and 280. Steps of 140 with
        // stars 132 wide leave gaps of 8, and the row's 692 fits the box of 750.
        RectTransform& star = rect.AddChild(fmt::format("_starBtns{}", i));
        // Stars start out grey, named through the same sprite that the popup holds for the unlit
        // state.
        Picture(star.Place(Anchor::kCentre, {(i - 2) * 140, 0}, {132, 132}), popup._startGraySpr.Name());
        star.Add<ButtonClickAudio>();
        // Added from left to right, so a button's index plus one is the number of stars it stands
        // for.
        popup._starBtns.push_back(&star.Add<Button>());
    }
}

}  // namespace

// Fills four fields of `ui`. The object names match those fields, as `AddScreen` asks, so rename
// them together.
void BuildSalePopups(RectTransform& canvas, PopupControl& ui) {
    ui.PopupSaleNoAds = &BuildSalePopup(canvas, "PopupSaleNoAds", Offers::kNoAdsBundle, "popup_sale_no_ads");
    ui.PopupSaleSpeedPack = &BuildSalePopup(canvas, "PopupSaleSpeedPack", Offers::kSpeed, "popup_sale_speed");
    ui.PopupScaleStarterPack = &BuildSalePopup(canvas, "PopupScaleStarterPack", Offers::kStarter, "popup_sale_starter");
    ui.PopupSaleEpicPack = &BuildSalePopup(canvas, "PopupSaleEpicPack", Offers::kEpic, "popup_sale_epic");
}

RatePopup& BuildRatePopup(RectTransform& canvas) {
    auto& popup = AddScreen<RatePopup>(canvas, "RatePopup");
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {860, 900}, "RATE US").panel;
    popup._mainRect = &panel;
    popup._closeBtn = &CloseButton(panel, "_closeBtn").Tracked(Placement::rating, "close").button;

    // The question and the thanks are two groups that share the panel. Neither is hidden here, so
    // it is for the popup to switch between them through `_rateGroup` and `_thankGroup`.
    RectTransform& ask = panel.AddChild("_rateGroup");
    popup._rateGroup = &ask.Object();
    Picture(ask.AddChild("Emblem").Place(Anchor::kTop, {0, -220}, {312, 260}), "ui/emblem");
    Paragraph(ask.AddChild("Question").Place(Anchor::kTop, {0, -400}, {740, 70}), "How do you like Crownmarch?", 46);
    BuildStars(ask.AddChild("Stars").Place(Anchor::kTop, {0, -550}, {750, 180}), popup);
    RectTransform& rate = ask.AddChild("_rateBtn").Place(Anchor::kBottom, {0, 136}, {500, 146});
    popup._rateBtn = &TextButton(rate, Palette::kGreen, "RATE", 62).Tracked(Placement::rating, "rate").button;

    RectTransform& thanks = panel.AddChild("_thankGroup");
    popup._thankGroup = &thanks.Object();
    // Rays and heart share the centre at -340. The rays are 520 wide against the heart's 280, so
    // they show all round it, and they are added first to lie behind.
    Rays(thanks.AddChild("Rays").Place(Anchor::kTop, {0, -340}, {520, 520}), Palette::kGold.face);
    Picture(thanks.AddChild("Heart").Place(Anchor::kTop, {0, -340}, {280, 280}), "icons/health");
    Label(thanks.AddChild("Thanks").Place(Anchor::kBottom, {0, 240}, {740, 110}), "THANK YOU!", 84);
    Paragraph(thanks.AddChild("Note").Place(Anchor::kBottom, {0, 130}, {740, 70}), "Now back to the march.", 42);
    return popup;
}

SettingPopup& BuildSettingPopup(RectTransform& canvas) {
    auto& popup = AddScreen<SettingPopup>(canvas, "SettingPopup");
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {800, 600}, "SETTINGS").panel;
    popup._mainRect = &panel;
    popup._closeBtn = &CloseButton(panel, "_closeBtn").Tracked(Placement::setting, "close").button;

    const ButtonParts sound =
        PlainButton(panel.AddChild("_soundBtn").Place(Anchor::kTop, {0, -200}, {620, 146}), Palette::kBlue);
    // `SoundIcon` looks for the image on its own object, so it must be added to the icon's object
    // and not to the button's. The sprite given here is replaced on its first update.
    sound.AddIcon("icons/sound", 88, 0.15f).Object().Add<SoundIcon>();
    sound.view._isMute = true;  // The popup clicks itself, once the switch is thrown.
    // Left empty because the wording depends on the setting.
    popup._soundText = &sound.AddLabel("_soundText", "", 56, 0.24f, 1);
    popup._soundBtn = &sound.Tracked(Placement::setting, "sound").button;

    const ButtonParts rate =
        PlainButton(panel.AddChild("_rateBtn").Place(Anchor::kTop, {0, -380}, {620, 146}), Palette::kGreen);
    rate.AddIcon("icons/rating_gold", 88, 0.15f);
    rate.AddLabel("Label", "RATE US", 56, 0.24f, 1);
    popup._rateBtn = &rate.Tracked(Placement::setting, "rate").button;

    RectTransform& version = panel.AddChild("_versionText").Place(Anchor::kBottom, {0, 80}, {620, 56});
    popup._versionText = &Paragraph(version, "", 34, Palette::kGrey.lip);
    return popup;
}

FreeRewardPopup& BuildFreeRewardPopup(RectTransform& canvas) {
    auto& popup = AddScreen<FreeRewardPopup>(canvas, "FreeRewardPopup");
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {820, 1000}, "A GIFT!", Palette::kPurple).panel;
    popup._mainRect = &panel;
    // The reward may be either currency, so the popup is given a large picture and a text sprite
    // for both.
    popup._bigDiamondSpr = Sprite::Load("icons/gem_pile");
    popup._bigStarSpr = Sprite::Load("icons/star_pile");
    // Each list holds a single sprite, so the amount can use `<sprite index=0>` for either
    // currency once the popup has put the right list in its style.
    popup._diamondSprAsset = {CurrencyIcon(CurrencyType::Gem)};
    popup._starSprAsset = {CurrencyIcon(CurrencyType::Star)};

    popup._msgText = &Paragraph(panel.AddChild("_msgText").Place(Anchor::kTop, {0, -130}, {700, 70}), "", 50);
    Rays(panel.AddChild("Rays").Place(Anchor::kTop, {0, -400}, {470, 470}), Palette::kGold.face);
    // No picture yet, as the reward is not known while the popup is being built.
    popup._rewardIcon = &Picture(panel.AddChild("_rewardIcon").Place(Anchor::kTop, {0, -400}, {320, 320}), "");
    popup._rewardAmountText =
        &Label(panel.AddChild("_rewardAmountText").Place(Anchor::kTop, {0, -660}, {700, 110}), "", 92);
    RectTransform& claim = panel.AddChild("_claimBtn").Place(Anchor::kBottom, {0, 136}, {500, 150});
    popup._claimBtn = &TextButton(claim, Palette::kGreen, "CLAIM", 64).Tracked(Placement::free_reward, "claim").button;
    return popup;
}

}  // namespace Scenes
