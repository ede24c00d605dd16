/*
 * Lays out a product's picture, title, description and price, with two buttons that dismiss the
 * dialog and pass their answer on. No timer closes it, so the caller hears nothing until a button
 * is pressed.
 */
#include "services/local/views/StoreDialog.h"

#include "engine/base/Assets.h"
#include "engine/scene/Application.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {
namespace {

std::string PictureOf(const Product& product) {
    const std::string own = "packs/" + product.id;
    // For the id "gems" this looks for the art "packs/gems", and without it shows the shop icon.
    return App().GetAssets().Exists(AssetKind::Art, own) ? own : "icons/tab_shop";
}

}  // namespace

void ShowStoreDialog(const Product& product, const std::function<void(bool)>& onAnswer) {
    ShowView("StoreDialog", Depth::Dialog, [&](RectTransform& canvas) {
        RectTransform& body = AddDialog(canvas, "TEST STORE", 1020);
        RectTransform& well = body.AddChild("Well").Place(Anchor::kTop, {0, -250}, {300, 300});
        well.Add<Image>("ui/well");
        well.AddChild("Picture").Stretch(Insets::All(22)).Add<Image>(PictureOf(product));
        AddPlainText(AddLine(body, "Product", 465, 80), product.title, 58, kInk);
        AddPlainText(AddLine(body, "Description", 560, 100), product.description, 36, kRow);
        AddPlainText(AddLine(body, "Price", 685, 110), product.priceText, 88, kGreen.lip);
        AddPlainText(AddLine(body, "Notice", 760, 50), "no money is charged", 34, kRow);

        // At -195 and 195 the centres are 390 apart, which leaves a gap of 30 between two buttons
        // 360 wide.
        const auto addAnswer = [&](const char* name, float x, const char* label, bool isConfirmed) {
            RectTransform& rect = body.AddChild(name).Place(Anchor::kBottom, {x, 120}, {360, 130});
            // The buttons outlast this call, so onAnswer is copied into each. The canvas can be
            // held by reference because the button lives inside it.
            AddButton(rect, label, isConfirmed ? kGreen : kRed).onClick.Add([&canvas, onAnswer, isConfirmed] {
                Dismiss(canvas.Object());
                onAnswer(isConfirmed);
            });
        };
        addAnswer("cancel", -195, "CANCEL", false);
        addAnswer("confirm", 195, "CONFIRM", true);
    });
}

}  // namespace Services::Local
