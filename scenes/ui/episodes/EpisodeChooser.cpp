/*
 * Builds two ways of choosing an episode: a button that shows a single episode, and a popup that
 * leafs through them with arrows and a select button. Both fill the same block of title, picture
 * and note through `LayOutInfo`, which works on the button too because `EpisodeButton` is an
 * `EpisodeInfo`.
 */
#include "scenes/ui/episodes/EpisodeChooser.h"

#include "game/ui/episodes/EpisodeButton.h"
#include "game/ui/episodes/EpisodeSelectPopup.h"
#include "scenes/ui/episodes/BattlePageLayout.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

constexpr Vec2 kInfoSize{520, 760};

void LayOutInfo(RectTransform& rect, EpisodeInfo& info) {
    info._episodeTxt = &Label(rect.AddChild("_episodeTxt").DockTop(100, {20, 20, 20, 0}), "", 72);
    // Fills the room between the texts with 10 to spare on each side: the title ends 120 from the
    // top and the note begins 140 from the bottom.
    info._icon = &Picture(rect.AddChild("_icon").Stretch({30, 130, 30, 150}), "");
    RectTransform& note = rect.AddChild("_infoTxt").DockBottom(120, {20, 0, 20, 20});
    info._infoTxt = &WithCurrency(Paragraph(note, "", 44), CurrencyType::Star);
}

}  // namespace

EpisodeButton& BuildEpisodeButton(RectTransform& parent) {
    RectTransform& rect = parent.AddChild("EpisodeButton").Place(Anchor::kCentre, {0, 0}, kInfoSize);
    auto& episode = rect.Add<EpisodeButton>();
    const ButtonParts parts = PlainButton(rect, Palette::kBlue);
    episode._button = &parts.button;
    // Laid out on the face and not on the rectangle, so that the contents sink with the button
    // when it is pressed.
    LayOutInfo(parts.face, episode);
    return episode;
}

EpisodeSelectPopup& BuildEpisodeSelectPopup(RectTransform& canvas) {
    auto& popup = AddScreen<EpisodeSelectPopup>(canvas, "EpisodeSelectPopup");
    RectTransform& panel = AddPopupFrame(Backdrop(popup), {880, 1080}, "EPISODES").panel;
    popup._closeButton = &CloseButton(panel, "_closeButton").button;

    RectTransform& info = panel.AddChild("_episodeInfo").Place(Anchor::kCentre, {0, 80}, kInfoSize);
    popup._episodeInfo = &info.Add<EpisodeInfo>();
    LayOutInfo(info, *popup._episodeInfo);
    // `EpisodeArrow` sets the analytics placement itself, so presses here are reported under
    // `Placement::battle`.
    popup._prevButton = &EpisodeArrow(panel, "_prevButton", false, 80);
    popup._nextButton = &EpisodeArrow(panel, "_nextButton", true, 80);

    RectTransform& select = panel.AddChild("_selectButton").Place(Anchor::kBottom, {0, 130}, {480, 140});
    popup._selectButton = &TextButton(select, Palette::kGreen, "SELECT", 60).button;
    return popup;
}

}  // namespace Scenes
