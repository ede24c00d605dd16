/*
 * Builds the test banner as a bar docked inside the safe area, holding a card with an icon, two
 * texts and a tag. The bar itself is the button, and the view's object is returned so that the
 * caller can dismiss it.
 */
#include "services/local/views/BannerAd.h"

#include "engine/ui/SafeAreaFitter.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {

SceneObject& ShowBannerAd(BannerPosition position, const std::function<void()>& onClick) {
    return ShowView("BannerCanvas", Depth::Banner, [&](RectTransform& canvas) {
        RectTransform& safeArea = canvas.AddChild("SafeArea");
        safeArea.Add<SafeAreaFitter>();
        RectTransform& banner = safeArea.AddChild("Banner");
        // Any position other than TopCenter ends up at the bottom.
        if (position == BannerPosition::TopCenter) {
            banner.DockTop(kBannerHeight);
        } else {
            banner.DockBottom(kBannerHeight);
        }
        banner.Add<Image>(kInk);
        banner.Add<Button>().onClick.Add(onClick);

        // An inset of 12 on each side leaves the card 126 of the bar's 150 units in height, and
        // the bar's own colour shows around it as a frame.
        RectTransform& card = banner.AddChild("Card").Stretch(Insets::All(12));
        card.Add<Image>("ui/panel", kPanel);
        card.AddChild("Icon").Place(Anchor::kLeft, {80, 0}, {96, 96}).Add<Image>("icons/video_ad");
        AddHeading(card.AddChild("Title").DockTop(60, {150, 10, 150}), "TEST BANNER", 44);
        AddPlainText(card.AddChild("Notice").DockBottom(44, {150, 0, 150, 12}), "On a phone, a real ad goes here.", 30,
                     kSoftText);
        RectTransform& tag = card.AddChild("Tag").Place(Anchor::kRight, {-80, 0}, {104, 68});
        tag.Add<Image>("ui/panel_outlined", kGold.face);
        AddPlainText(tag.AddChild("Label"), "AD", 36, kInk);
    });
}

}  // namespace Services::Local
