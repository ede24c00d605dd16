/*
 * Lays out the panel shared by the popups that end a run, with the title, colours, emblem and
 * tracking placement taken from the look. It stores the panel and both buttons in the popup's base
 * class, and returns the frame and the reward button's view for what a single popup adds.
 */
#include "scenes/ui/battle/EndRoundLayout.h"

#include "game/ui/battle/EndRoundPopupBase.h"
#include "game/ui/battle/SessionStatPanel.h"

namespace Scenes {
namespace {

// The texts are blank here and are reached through `SessionStatPanel`. The level takes the strip
// from 18 to 108 below the top, so the highest level starts at 112.
void AddSessionStats(RectTransform& rect) {
    Panel(rect, "ui/panel", Palette::kPopupWell);
    auto& stats = rect.Add<SessionStatPanel>();
    stats._levelTxt = &Label(rect.AddChild("_levelTxt").DockTop(90, {20, 18, 20, 0}), "", 72);
    stats._highestLevelTxt = &Paragraph(rect.AddChild("_highestLevelTxt").DockTop(50, {20, 112, 20, 0}), "", 36);
    RectTransform& crowns = rect.AddChild("Crowns").Place(Anchor::kBottom, {0, 74}, {380, 92});
    stats._rewardCrownTxt = &CurrencyCounter(crowns, CurrencyType::Star, "Icon", "_rewardCrownTxt").text;
}

}  // namespace

EndRoundParts LayOutEndRound(EndRoundPopupBase& popup, const EndRoundLook& look) {
    const PopupFrame frame = AddPopupFrame(Backdrop(popup), {880, 1130}, look.title, look.ribbon);
    RectTransform& panel = frame.panel;
    popup._mainRect = &panel;

    Picture(panel.AddChild("Emblem").Place(Anchor::kTop, {0, -240}, {310, 310}), look.emblem);
    AddSessionStats(panel.AddChild("SessionStatPanel").Place(Anchor::kTop, {0, -565}, {740, 310}));

    RectTransform& rewardRect = panel.AddChild("_rewardBtn").Place(Anchor::kBottom, {0, 290}, {600, 150});
    const ButtonParts reward =
        AdButton(rewardRect, "DOUBLE <sprite index=0>", 58).Tracked(look.placement, "double_reward");
    // The label holds a sprite tag, which needs a currency to draw. `AdButton` doesn't hand out
    // its label, so it is fetched as the first text of the button's view, which must therefore
    // hold at least one.
    WithCurrency(*reward.view._texts.front(), CurrencyType::Star);
    popup._rewardBtn = &reward.button;

    RectTransform& next = panel.AddChild("_continueBtn").Place(Anchor::kBottom, {0, 124}, {600, 132});
    popup._continueBtn =
        &TextButton(next, Palette::kBlue, look.continueText, 54).Tracked(look.placement, "continue").button;
    return {frame, reward.view};
}

}  // namespace Scenes
