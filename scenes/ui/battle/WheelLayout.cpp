/*
 * Builds the popup that picks a new unit by a spin. It holds two panels over one curtain: a wheel
 * with its slots, pointer and skip button, and a choice between two unit cards. `LuckyUnitPopup`
 * gets each panel's object, so it can switch between them, along with the slots in index order,
 * the pointer and both cards. Pictures and texts of the units are left blank for the item and card
 * components.
 */
#include "scenes/ui/battle/WheelLayout.h"

#include "game/core/GameAssets.h"
#include "game/ui/wheel/LuckyUnitItem.h"
#include "game/ui/wheel/LuckyUnitPopup.h"
#include "game/ui/wheel/UnitSelectSpinButton.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

LuckyUnitItem& AddSlot(RectTransform& wheel, int index) {
    // The slots divide the full circle evenly: with 8 of them, index 2 would stand at 90 degrees.
    const float angle = 360.0f / LuckySpinConfig::kSlotCount * static_cast<float>(index);
    RectTransform& slot = wheel.AddChild(fmt::format("luckyUnitItems{}", index));
    // The whole slot is turned, so its children can be placed straight above the centre and still
    // land in their own sector.
    slot.Object().SetLocalRotation(RotationZ(angle));

    auto& item = slot.Add<LuckyUnitItem>();
    item.imgSelectd =
        &Picture(slot.AddChild("imgSelectd").Place(Anchor::kCentre, {0, 200}, {400, 400}), "ui/wheel_highlight");
    item.imgIconBody = &Picture(slot.AddChild("imgIconBody").Place(Anchor::kCentre, {0, 278}, {176, 176}), "");
    // Turns the icon back by the slot's angle, so that every unit stands upright: 90 - 90 = 0.
    item.imgIconBody->Object().SetLocalRotation(RotationZ(-angle));
    return item;
}

void BuildWheel(RectTransform& panel, LuckyUnitPopup& popup) {
    Rays(panel.AddChild("Rays").Place(Anchor::kCentre, {0, 0}, {1400, 1400}), Palette::kGold.face.WithAlpha(0.35f));
    Ribbon(panel.AddChild("Ribbon").Place(Anchor::kCentre, {0, 610}, {760, 120}), "LUCKY WHEEL", Palette::kPurple.face);

    RectTransform& wheel = panel.AddChild("Wheel").Place(Anchor::kCentre, {0, 0}, {840, 840});
    wheel.Object().SetLocalScale(1.15f);
    Picture(wheel, "ui/wheel");
    // Slots are added in index order, so an item's place in the list gives its angle. They come
    // before the pointer, and the pointer before the hub, as later children are drawn on top.
    for (int i = 0; i < LuckySpinConfig::kSlotCount; ++i) popup.luckyUnitItems.push_back(&AddSlot(wheel, i));
    RectTransform& arrow = wheel.AddChild("_arrowTransform").Place(Anchor::kCentre, {0, 0}, {120, 400});
    popup._arrowTransform = &Picture(arrow, "ui/wheel_pointer").Object();
    Picture(wheel.AddChild("Hub").Place(Anchor::kCentre, {0, 0}, {160, 160}), "ui/wheel_hub");

    RectTransform& skip = panel.AddChild("btnSkip").Place(Anchor::kCentre, {0, -630}, {400, 132});
    popup.btnSkip = &TextButton(skip, Palette::kBlue, "SKIP", 56).Tracked(Placement::unit_spin_select, "skip").button;
}

UnitSelectSpinButton& AddChoice(RectTransform& panel, std::string name, float x) {
    RectTransform& rect = panel.AddChild(std::move(name)).Place(Anchor::kCentre, {x, -40}, {480, 860});
    // The whole card is the button, and the green tag at its foot is only decoration. Both cards
    // report the same tracking name.
    const ButtonParts card =
        PlainButton(rect, {Palette::kRow, Palette::kPanel}).Tracked(Placement::unit_spin_select, "select_unit");
    auto& choice = rect.Add<UnitSelectSpinButton>();
    choice._button = &card.button;

    choice._unitNameTxt = &Label(card.face.AddChild("_unitNameTxt").DockTop(90, {20, 30, 20, 0}), "", 58);
    RectTransform& well = card.face.AddChild("Well").DockTop(370, {30, 130, 30, 0});
    Panel(well, "ui/well");
    Picture(well.AddChild("Glow"), "ui/glow", Palette::kBlue.face.WithAlpha(0.6f));
    choice._icon = &Picture(well.AddChild("_icon").Stretch(Insets::All(20)), "");
    // Fills what the fixed parts leave: the well ends at 130 + 370 = 500 from the top, and the tag
    // takes 34 + 104 = 138 from the bottom. That leaves 12 free on either side.
    RectTransform& description = card.face.AddChild("_unitDescriptionTxt").Stretch({30, 512, 30, 150});
    choice._unitDescriptionTxt = &Paragraph(description, "", 34, kWhite);

    RectTransform& tag = card.face.AddChild("Tag").DockBottom(104, {50, 0, 50, 34});
    Panel(tag, "ui/tile", Palette::kGreen.face);
    Label(tag.AddChild("Label").Stretch({10, 0, 10, 6}), "RECRUIT", 48);
    return choice;
}

void BuildSelection(RectTransform& panel, LuckyUnitPopup& popup) {
    Ribbon(panel.AddChild("Ribbon").Place(Anchor::kCentre, {0, 520}, {820, 120}), "CHOOSE A UNIT",
           Palette::kPurple.face);
    // The cards are 480 wide and their positions 516 apart, which leaves 36 between them.
    popup._unitSelectSpinButton1 = &AddChoice(panel, "_unitSelectSpinButton1", -258);
    popup._unitSelectSpinButton2 = &AddChoice(panel, "_unitSelectSpinButton2", 258);
}

}  // namespace

LuckyUnitPopup& BuildLuckyUnitPopup(RectTransform& canvas) {
    auto& popup = AddScreen<LuckyUnitPopup>(canvas, "LuckyUnitPopup");
    // Points into the shared game assets, which the popup doesn't own.
    popup._luckySpinConfig = &GameAssets::Get().luckySpinConfig;
    RectTransform& area = Backdrop(popup, Palette::kCurtain);

    RectTransform& wheelPanel = area.AddChild("_wheelPanel");
    popup._wheelPanel = &wheelPanel.Object();
    BuildWheel(wheelPanel, popup);

    // Lies over the same area as the wheel panel, and both are left active here.
    RectTransform& selectionPanel = area.AddChild("_unitSelectionPanel");
    popup._unitSelectionPanel = &selectionPanel.Object();
    BuildSelection(selectionPanel, popup);
    return popup;
}

}  // namespace Scenes
