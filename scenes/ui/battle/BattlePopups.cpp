/*
 * Builds the four popups that can come up over a battle. Each one is added as a screen to the
 * canvas, gets a framed panel on a backdrop, and is given pointers to the widgets it has to fill
 * or listen to. Pause and offer lay out their own panels, while retreat and defeat pass a look to
 * the shared end-of-round layout and keep only what differs.
 */
#include "scenes/ui/battle/BattlePopups.h"

#include "game/ui/battle/InGameOfferPopup.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/PausePopup.h"
#include "game/ui/battle/QuitSessionPopup.h"
#include "scenes/ui/battle/EndRoundLayout.h"

namespace Scenes {

PausePopup& BuildPausePopup(RectTransform& canvas) {
    auto& popup = AddScreen<PausePopup>(canvas, "PausePopup");
    popup._isPauseOnShow = true;
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {800, 540}, "PAUSED").panel;
    popup._mainRect = &panel;
    popup._closeBtn = &CloseButton(panel, "_closeBtn").button;

    // Both choices are 146 high and their positions are 184 apart (330 and 146), which leaves 38
    // between them. The parts are returned so that each caller can add its own tracking name
    // before taking the button.
    const auto addChoice = [&](std::string name, float y, const ButtonColors& colors, auto icon, auto text) {
        const ButtonParts parts =
            PlainButton(panel.AddChild(std::move(name)).Place(Anchor::kBottom, {0, y}, {560, 146}), colors);
        parts.AddIcon(icon, 84, 0.18f);
        parts.AddLabel("Label", text, 58, 0.26f, 1);
        return parts;
    };
    popup.btnResume = &addChoice("btnResume", 330, Palette::kGreen, "icons/play", "RESUME")
                           .Tracked(Placement::pause, "resume")
                           .button;
    popup.btnHome =
        &addChoice("btnHome", 146, Palette::kBlue, "icons/home", "HOME").Tracked(Placement::pause, "home").button;
    return popup;
}

InGameOfferPopup& BuildInGameOfferPopup(RectTransform& canvas) {
    auto& popup = AddScreen<InGameOfferPopup>(canvas, "InGameOfferPopup");
    // Set here, on the pause popup and on the retreat popup, but not on the defeat popup.
    popup._isPauseOnShow = true;
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {860, 940}, "TREASURE!", Palette::kPurple).panel;
    popup._btnClose = &CloseButton(panel, "_btnClose").Tracked(Placement::offer_ingame, "close").button;

    Rays(panel.AddChild("Rays").Place(Anchor::kTop, {0, -310}, {480, 480}), Palette::kGold.face);
    Picture(panel.AddChild("Chest").Place(Anchor::kTop, {0, -310}, {320, 320}), "icons/chest");
    RectTransform& amount = panel.AddChild("_offerAmountText").Place(Anchor::kTop, {0, -570}, {700, 110});
    // The amount is left blank for the popup to fill. The currency is attached to the text now, so
    // that the popup only has to write into it.
    popup._offerAmountText = &WithCurrency(Label(amount, "", 92), CurrencyType::Coin);
    Paragraph(panel.AddChild("Hint").Place(Anchor::kTop, {0, -670}, {720, 60}), "Watch an ad to open the chest.", 38);

    RectTransform& accept = panel.AddChild("_btnAcceptOffer").Place(Anchor::kBottom, {0, 130}, {520, 150});
    popup._btnAcceptOffer = &AdButton(accept, "OPEN", 62).Tracked(Placement::offer_ingame, "accept").button;
    return popup;
}

QuitSessionPopup& BuildQuitSessionPopup(RectTransform& canvas) {
    auto& popup = AddScreen<QuitSessionPopup>(canvas, "QuitSessionPopup");
    popup._isPauseOnShow = true;
    const EndRoundLook look{"RETREAT?", Palette::kBlue, "icons/star_pile", "COLLECT", Placement::level_quit};
    // The shared layout has no close button. Only this popup adds one, to the panel that the
    // layout returns, since a retreat can be called off.
    popup._closeBtn = &CloseButton(LayOutEndRound(popup, look).frame.panel, "_closeBtn").button;
    return popup;
}

LosePopup& BuildLosePopup(RectTransform& canvas) {
    auto& popup = AddScreen<LosePopup>(canvas, "LosePopup");
    const EndRoundLook look{"DEFEAT", Palette::kRed, "icons/defeat", "CONTINUE", Placement::level_lose};
    // `rewardView` is a reference member, so the address taken is that of the view itself and
    // stays good after the returned struct is gone.
    popup._btnRewardView = &LayOutEndRound(popup, look).rewardView;
    return popup;
}

}  // namespace Scenes
