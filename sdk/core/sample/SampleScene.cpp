/*
 * Builds the sample's whole widget tree in code. The manager and the shop come first, because the
 * buttons' callbacks refer to them; then the page is filled with the title, three sections of
 * buttons, the log and the banner's placeholder. The two dialogs follow on canvases of their own.
 * A tap logs the operation's name and runs its callback, which calls the manager or, for a
 * purchase, the shop.
 */
#include "sdk/core/sample/SampleScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/RectClip.h"
#include "sdk/core/sample/BannerUpdater.h"
#include "sdk/core/sample/Dialogs.h"
#include "sdk/core/sample/Logger.h"
#include "sdk/core/sample/SafeArea.h"
#include "sdk/core/sample/SampleSceneManager.h"
#include "sdk/core/sample/SampleShop.h"
#include "sdk/core/support/ZorbeLog.h"

namespace Zorbe::Sample {
namespace {

// The lip colours the button's own image and the face a child on top of it, so that the face can
// move while the lip stays put.
struct ButtonColors {
    Color face;
    Color lip;
};

constexpr Color kInk = Color::Hex(0x1E2140);
constexpr Color kPanel = Color::Hex(0x2E3566);
constexpr ButtonColors kGreen{Color::Hex(0x5CCB4E), Color::Hex(0x379A33)};
constexpr ButtonColors kBlue{Color::Hex(0x3FA7FF), Color::Hex(0x1F6FD0)};
constexpr ButtonColors kPurple{Color::Hex(0xB86BFF), Color::Hex(0x7F3FD6)};
constexpr Color kGold = Color::Hex(0xFFC531);

constexpr float kMargin = 36;
constexpr float kTitleHeight = 120;
// Must hold all three sections. With rows of 92 and gaps of 12, the grids take 404 for eight
// operations, 92 for two and 508 for nine. Three headings of 52 add 156, and five column gaps of
// 10 add 50, which makes 1210. Another row of buttons would need 104 more, so raise this along
// with it.
constexpr float kButtonsHeight = 1236;
constexpr float kBannerRoom = 200;
// Two columns and the gap take 494 + 20 + 494 = 1008 units, which with a margin of 36 on either
// side makes 1080.
constexpr Vec2 kButtonSize{494, 92};
constexpr Vec2 kButtonGap{20, 12};

/// Lowers a button's face while a finger is on it.
class PressedFace : public Widget, public PressHandler {
public:
    // This widget sits on the button and moves only its child, so the area that receives the touch
    // stays where it is.
    explicit PressedFace(RectTransform& face) : _face(face) {}

private:
    void OnPointerDown(const PointerEvent&) override { _face.SetAnchoredPosition({0, -10}); }
    void OnPointerUp(const PointerEvent&) override { _face.SetAnchoredPosition({0, 0}); }

    RectTransform& _face;
};

// The name serves as the object's name, the label and the line in the log.
struct Operation {
    const char* name;
    std::function<void()> run;
};

void AddButton(RectTransform& grid, const ButtonColors& colors, const Operation& operation) {
    RectTransform& button = grid.AddChild(operation.name);
    button.Add<Image>("ui/button_lip", colors.lip);
    // Captured by value, because the operations live in an initializer list that is gone once
    // `AddSection` has returned, long before a tap.
    button.Add<Button>().onClick.Add([operation] {
        // Logged before the operation runs, so that this line precedes whatever the operation logs
        // itself.
        ZORBE_DEBUG_ONLY(ZorbeLog::Log(operation.name));
        operation.run();
    });

    RectTransform& face = button.AddChild("Face");
    face.Add<Image>("ui/button_face", colors.face);
    face.AddChild("Shine").Add<Image>("ui/button_shine");
    face.AddChild("Label")
        .Stretch({20, 0, 20, 10})
        .Add<Text>(operation.name, TextStyle{.fontSize = 34, .minFontSize = 28});
    button.Add<PressedFace>(face);
}

void AddSection(RectTransform& column, const char* title, const ButtonColors& colors,
                std::initializer_list<Operation> operations) {
    column.AddChild("Heading").SetHeight(52).Add<Text>(title, TextStyle{.color = kGold, .align = TextAlign::Left});
    RectTransform& grid = column.AddChild(title);
    grid.Add<GridLayout>(2, kButtonSize, kButtonGap).fitsContent = true;
    for (const Operation& operation : operations) AddButton(grid, colors, operation);
}

// The callbacks hold references to the manager and the shop, so both must outlive the buttons.
void AddButtons(RectTransform& column, SampleSceneManager& manager, SampleShop& shop) {
    auto& layout = column.Add<ColumnLayout>(10);
    layout.stretchesAcross = true;
    layout.alignment = Anchor::kTop;

    AddSection(column, "Ads", kBlue,
               {{"ShowInter", [&] { manager.ShowInter(); }},
                {"ShowReward", [&] { manager.ShowReward(); }},
                {"ShowAppOpen", [&] { manager.ShowAppOpen(); }},
                {"RemoveAds", [&] { manager.RemoveAds(); }},
                {"LoadBanner", [&] { manager.LoadBanner(); }},
                {"DestroyBanner", [&] { manager.DestroyBanner(); }},
                {"ShowBanner", [&] { manager.ShowBanner(); }},
                {"HideBanner", [&] { manager.HideBanner(); }}});
    AddSection(column, "Configuration", kPurple,
               {{"SetLevel", [&] { manager.SetLevel(); }}, {"GetRemoteConfig", [&] { manager.GetRemoteConfig(); }}});
    AddSection(column, "Tracking", kGreen,
               {{"TrackEventHardCurrency", [&] { manager.TrackEventHardCurrency(); }},
                {"TrackEventSoftCurrency", [&] { manager.TrackEventSoftCurrency(); }},
                {"TrackEventBooster", [&] { manager.TrackEventBooster(); }},
                {"TrackEventLevel", [&] { manager.TrackEventLevel(); }},
                {"TrackEventUI", [&] { manager.TrackEventUI(); }},
                {"TrackLoadingScene", [&] { manager.TrackLoadingScene(); }},
                {"TrackEventIapFromHome", [&] { manager.TrackEventIapFromHome(); }},
                {"TrackEventIapFromShop", [&] { manager.TrackEventIapFromShop(); }},
                {"TrackEventIapAdjust", [&] { shop.Buy(); }}});
    // The purchase is reported in two stages: the TrackEventIapAdjust button only starts it
    // through `Buy`, and the manager gets the event once the shop raises `onPurchase`.
    shop.onPurchase.Add(&manager, [&](const auto& purchase) { manager.TrackEventIapAdjust(purchase); });
}

void AddLogger(RectTransform& well) {
    well.Add<Image>("ui/well");
    RectTransform& window = well.AddChild("Window").Stretch({28, 16, 28, 16});
    window.Add<RectClip>();
    // The logger adds new lines at the end, so the text is aligned to the bottom: the latest lines
    // stay in view while older ones run out at the top, where the window clips them.
    const TextStyle style{.fontSize = 28,
                          .outlineWidth = 0,
                          .align = TextAlign::Left,
                          .verticalAlign = TextVerticalAlign::Bottom,
                          .wrap = true,
                          .richText = false};
    // The right side of the assignment is evaluated first, so the label exists before the logger
    // is added. `Log` writes through `txt`, which must therefore be set before the first message
    // arrives.
    well.Add<Logger>().txt = &window.AddChild("txt").Add<Text>("The SDK logs here in debug builds.", style);
}

/// The dialogs outlast the scene, so each has a canvas of its own.
RectTransform& AddCanvas(SceneObject& root, std::string name, int sortingOrder) {
    return root.AddChild(std::move(name)).Add<Canvas>(sortingOrder).GetRect();
}

void AddLoadingDialog(RectTransform& canvas) {
    RectTransform& dialog = canvas.AddChild("dialog");
    dialog.Add<Image>(kInk.WithAlpha(0.85f));
    dialog.AddChild("Label").Add<Text>("Loading the ad...", TextStyle{.fontSize = 64});
    dialog.Object().SetActive(false);
    // The component goes on the canvas and not on `dialog`, so hiding the dialog does not switch
    // off the object of the component that has to show it again. The notification is built in the
    // same way.
    canvas.Add<ADsLoadingDialog>().dialog = &dialog.Object();
}

void AddNotificationDialog(RectTransform& canvas) {
    // The offset of 290 is the banner's room of 200 plus half the dialog's height of 180.
    RectTransform& dialog = canvas.AddChild("dialog").Place(Anchor::kBottom, {0, kBannerRoom + 90}, {1008, 180});
    // A message must not block the buttons beneath it, unlike the loading cover, which is there to
    // do so.
    dialog.Add<Image>("ui/popup").takesTouches = false;
    dialog.Object().SetActive(false);

    const TextStyle style{.fontSize = 44, .color = kInk, .outlineWidth = 0, .wrap = true, .minFontSize = 28};
    auto& notification = canvas.Add<NotificationDialog>();
    notification.dialog = &dialog.Object();
    notification.txt = &dialog.AddChild("txt").Stretch(Insets::All(32)).Add<Text>("", style);
}

}  // namespace

void BuildSampleScene(SceneObject& root) {
    SceneObject& managers = root.AddChild("SampleSceneManager");
    auto& manager = managers.Add<SampleSceneManager>();
    auto& shop = managers.Add<SampleShop>();

    RectTransform& canvas = AddCanvas(root, "Canvas", 0);
    canvas.AddChild("Background").Add<Image>(kPanel);
    RectTransform& page = canvas.AddChild("Page");
    page.Add<SafeArea>().Rename();
    page.AddChild("Title").DockTop(kTitleHeight, {.top = 10}).Add<Text>("SDK sample", TextStyle{.fontSize = 68});
    AddButtons(page.AddChild("Buttons").DockTop(kButtonsHeight, {kMargin, kTitleHeight, kMargin, 0}), manager, shop);
    // The log gets the height that is left: it begins 120 + 1236 = 1356 units below the page's top
    // and ends 200 above its bottom, clear of the banner.
    AddLogger(page.AddChild("Logger").Stretch({kMargin, kTitleHeight + kButtonsHeight, kMargin, kBannerRoom}));

    // Has no height until the updater first sees a banner and sets it.
    RectTransform& bannerView = page.AddChild("rectBannerView").DockBottom(0);
    bannerView.Add<Image>(kInk);
    // Added to the page rather than to the view, so that the updater's own object stays active
    // while it hides the view.
    page.Add<BannerUpdater>().rectBannerView = &bannerView;

    AddLoadingDialog(AddCanvas(root, "ADsLoadingDialog", 1));
    // Sorted above the loading cover, so that a failure can be read even while the cover is still
    // up.
    AddNotificationDialog(AddCanvas(root, "NotificationDialog", 2));
}

}  // namespace Zorbe::Sample
