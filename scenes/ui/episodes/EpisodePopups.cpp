/*
 * Builds the popup for a won episode and the one that presents a new chapter. The first borrows
 * the whole end-of-round layout and keeps only a pointer to its title; the second is put together
 * here from rays, pictures, sparkles and a ribbon on a dark backdrop. Episode texts and chapter
 * pictures start empty.
 */
#include "scenes/ui/episodes/EpisodePopups.h"

#include "game/ui/episodes/EpisodeWinPopup.h"
#include "game/ui/episodes/NewEpisodePopup.h"
#include "scenes/ui/battle/EndRoundLayout.h"
#include "scenes/ui/episodes/BattlePageLayout.h"
#include "scenes/ui/kit/Screens.h"
#include "scenes/ui/kit/Sparkles.h"

namespace Scenes {

EpisodeWinPopup& BuildEpisodeWinPopup(RectTransform& canvas) {
    auto& popup = AddScreen<EpisodeWinPopup>(canvas, "EpisodeWinPopup");
    const EndRoundLook look{"", Palette::kGreen, "icons/victory", "CONTINUE", Placement::chapter_win};
    // The look's title is empty because this text is the episode's. It is then renamed after the
    // field that holds it, like the objects made by hand.
    popup._episodeTxt = &LayOutEndRound(popup, look).frame.title;
    popup._episodeTxt->Object().SetName("_episodeTxt");
    return popup;
}

NewEpisodePopup& BuildNewEpisodePopup(RectTransform& canvas) {
    auto& popup = AddScreen<NewEpisodePopup>(canvas, "NewEpisodePopup");
    RectTransform& area = Backdrop(popup, Palette::kCurtain);
    // The pointer is used directly, so an `Image` must be on the popup's own object by this point.
    RectOf(popup).Object().Get<Image>()->SetAlpha(0.96f);

    RectTransform& stage = area.AddChild("Stage").Place(Anchor::kCentre, {0, 20}, {620, 700});
    popup._glow = &Rays(stage.AddChild("_glow").Place(Anchor::kCentre, {0, 0}, {1040, 1040}), Palette::kGold.face);
    // Neither picture is given a place of its own, so both cover the same rectangle, the stage,
    // and the effect lines up with the chapter.
    popup._chapterImg = &Picture(stage.AddChild("_chapterImg"), "");
    popup._chapterEffectImg = &Picture(stage.AddChild("_chapterEffectImg"), "");
    popup._sparkEffects = {&Sparkles(stage.AddChild("Sparkles"), Palette::kGold.face, 520),
                           &Sparkles(stage.AddChild("Sparkles"), Palette::kPurple.face, 440),
                           &Sparkles(stage.AddChild("Sparkles"), kWhite, 340)};

    Ribbon(area.AddChild("Ribbon").Place(Anchor::kCentre, {0, 700}, {820, 120}), "NEW CHAPTER!", Palette::kPurple.face);
    popup._episodeTxt = &Label(area.AddChild("_episodeTxt").Place(Anchor::kCentre, {0, 556}, {900, 120}), "", 96);
    popup._crownInterestTxt = &CrownFactor(area, Anchor::kCentre, {0, -480});
    RectTransform& next = area.AddChild("_nextBtn").Place(Anchor::kCentre, {0, -660}, {560, 160});
    popup._nextBtn =
        &TextButton(next, Palette::kGreen, "CONTINUE", 66).Tracked(Placement::chaper_unlock, "next").button;
    return popup;
}

}  // namespace Scenes
