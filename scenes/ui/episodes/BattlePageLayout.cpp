/*
 * Builds the main menu's battle page: a carousel of episode islands, the headings, the play button
 * and the offer to remove ads. The carousel gives the screen two parallel lists, fixed points in
 * `_scrollPositions` and pictures in `_icons`, which start at the same places. A small component
 * then restyles the pictures on each update from where they are, and never moves them one by one.
 * The arrow and the crown capsule are also exported, so that other episode screens look the same.
 */
#include "scenes/ui/episodes/BattlePageLayout.h"

#include "engine/scene/Time.h"
#include "engine/ui/RectClip.h"
#include "game/ui/episodes/BattleScreen.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

constexpr int kSlots = 5;
constexpr float kSlotSpacing = 560;
constexpr Vec2 kIslandSize{620, 700};
constexpr Vec2 kPlaySize{560, 184};

/// Floats the islands on its object, and shrinks and dims them as they leave the middle.
class Floating final : public Component {
public:
    // Keeps its own copy of the list, so pictures added to the source later are not animated. It
    // does not own the pictures.
    explicit Floating(std::vector<Image*> islands) : _islands(std::move(islands)) {}

private:
    // The bobbing moves the shared parent by up to 10 up or down, which leaves the islands' own
    // positions untouched.
    void OnUpdate() override {
        RectOf(*this).SetAnchoredPosition({0, 10 * std::sin(Time::Now() * 1.6f)});
        for (Image* island : _islands) {
            // Zero in the middle and one from a full slot away. An island at x = 280 gives 0.5, so
            // its scale is 0.75; beyond 560 it stays at 0.5.
            const float distance = Clamp01(std::abs(island->GetRect().AnchoredPosition().x) / kSlotSpacing);
            island->Object().SetLocalScale(Lerp(1.0f, 0.5f, distance));
            // Written on each update, so a tint set on an island elsewhere does not last.
            island->SetColor(Lerp(kWhite, Color::Hex(0x9AA0CC), distance));
        }
    }

    std::vector<Image*> _islands;
};

void BuildCarousel(RectTransform& rect, BattleScreen& screen) {
    rect.Add<RectClip>();
    Picture(rect.AddChild("Halo").Place(Anchor::kCentre, {0, 0}, {780, 780}), "ui/circle", kWhite.WithAlpha(0.05f));
    Rays(rect.AddChild("Rays").Place(Anchor::kCentre, {0, 0}, {900, 900}), kWhite.WithAlpha(0.12f));

    // The islands have a parent of their own so that the bobbing leaves the halo, the rays and the
    // slots still.
    RectTransform& islands = rect.AddChild("Islands");
    for (int i = 0; i < kSlots; ++i) {
        // The odd count puts a slot in the middle: x runs through -1120, -560, 0, 560 and 1120.
        // The clip is 1080 wide, so the halved neighbours peek in at the edges and the outermost
        // two are out of sight.
        const Vec2 position{static_cast<float>(i - kSlots / 2) * kSlotSpacing, 0};
        RectTransform& slot = rect.AddChild(fmt::format("_scrollPositions{}", i));
        screen._scrollPositions.push_back(&slot.Place(Anchor::kCentre, position, {0, 0}));
        RectTransform& icon = islands.AddChild(fmt::format("_icons{}", i));
        screen._icons.push_back(&Picture(icon.Place(Anchor::kCentre, position, kIslandSize), ""));
    }
    // Must come after the loop, as the component copies the list when it is made.
    islands.Add<Floating>(screen._icons);

    screen._prevBtn = &EpisodeArrow(rect, "_prevBtn", false, -270);
    screen._nextBtn = &EpisodeArrow(rect, "_nextBtn", true, -270);
}

// Play and lock share one rectangle and neither is hidden here. The screen gets the lock as a
// plain object, since it can only be shown or hidden: it is never interactable.
void BuildPlayButton(RectTransform& rect, BattleScreen& screen) {
    const ButtonParts play = TextButton(rect.AddChild("_btnPlay"), Palette::kGold, "PLAY", 100);
    screen._btnPlay = &play.Tracked(Placement::battle, "play").button;

    const ButtonParts lock = PlainButton(rect.AddChild("_lockBtn"), Palette::kGrey);
    lock.AddIcon("icons/lock", 110, 0.19f);
    lock.AddLabel("Label", "LOCKED", 76, 0.28f, 1);
    lock.button.SetInteractable(false);
    screen._lockBtn = &lock.button.Object();
}

Button& BuildNoAdsButton(RectTransform& rect) {
    const ButtonParts offer = PlainButton(rect, Palette::kPurple);
    Picture(offer.face.AddChild("Icon").Place(Anchor::kCentre, {0, 18}, {100, 100}), "icons/no_ads");
    // Made directly on the face and not with `AddLabel`, so it is not among the texts that are
    // greyed with the button.
    Label(offer.face.AddChild("Label").DockBottom(40, {8, 0, 8, 8}), "NO ADS", 30);
    return offer.Tracked(Placement::battle, "no_ads").button;
}

}  // namespace

BattleScreen& BuildBattleScreen(RectTransform& page) {
    auto& screen = page.Add<BattleScreen>();
    BuildCarousel(page.AddChild("Carousel").Place({0.5f, 0.545f}, {0, 0}, {1080, 900}), screen);

    constexpr Vec2 kHeading{0.5f, 0.86f};
    screen._episodeTxt = &Label(page.AddChild("_episodeTxt").Place(kHeading, {0, 84}, {900, 120}), "", 96);
    screen._highestLevelTxt = &Label(page.AddChild("_highestLevelTxt").Place(kHeading, {0, -8}, {900, 60}), "", 44);
    screen._highestLevelTxt->SetColor(Palette::kSoftText);
    screen._saleNoAdsBtn =
        &BuildNoAdsButton(page.AddChild("_saleNoAdsBtn").Place({0, kHeading.y}, {106, -140}, {152, 168}));

    constexpr Vec2 kFoot{0.5f, 0.16f};
    screen._crownInterestTxt = &CrownFactor(page, kFoot, {0, 106});
    BuildPlayButton(page.AddChild("Play").Place(kFoot, {0, -60}, kPlaySize), screen);
    return screen;
}

// `side` turns the offset inwards at either edge: -92 from the right, +92 from the left. It also
// mirrors the icon, so one sprite serves both directions while the button's own pictures stay
// unflipped.
Button& EpisodeArrow(RectTransform& parent, std::string name, bool goesForward, float y) {
    const float side = goesForward ? 1 : -1;
    RectTransform& rect = parent.AddChild(std::move(name));
    rect.Place(goesForward ? Anchor::kRight : Anchor::kLeft, {-side * 92, y}, {120, 124});
    const ButtonParts arrow = PlainButton(rect, Palette::kBlue);
    arrow.AddIcon("icons/play", 68).Object().SetLocalScale({side, 1, 1});
    return arrow.Tracked(Placement::battle, goesForward ? "next" : "previous").button;
}

Text& CrownFactor(RectTransform& parent, Vec2 anchor, Vec2 position) {
    RectTransform& rect = parent.AddChild("CrownFactor").Place(anchor, position, {270, 76});
    return CurrencyCounter(rect, CurrencyType::Star, "Icon", "_crownInterestTxt").text;
}

}  // namespace Scenes
