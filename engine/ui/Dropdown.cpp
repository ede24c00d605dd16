/*
 * Keeps the options and the chosen index, and builds the open list anew at each tap as a separate
 * branch under the root canvas. The rows and the area outside them call back into the dropdown,
 * which destroys the branch through its handle. Choosing a row closes the list first, then stores
 * the value, updates the caption and tells the listeners.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr int kMostRowsShown = 7;
constexpr float kRowTextInset = 20;

Canvas& RootCanvasOf(const SceneObject& object) {
    Canvas* canvas = object.GetInParents<Canvas>();
    // The object must have a canvas above it. A canvas that is not a root has another one further
    // up, so the climb ends at the outermost.
    return canvas->IsRoot() ? *canvas : RootCanvasOf(*canvas->Object().Parent());
}

}  // namespace

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    // The choice falls back to 0 without a signal to the listeners.
    _value = 0;
    Close();
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is 0 and not -1, which would lie below the lower bound.
    index = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (std::exchange(_value, index) == index) return;
    ShowCaption();
    onValueChanged(index);
}

void Dropdown::OnTap() {
    if (_options.empty() || IsOpen()) return;
    // The list hangs from the root canvas, out of reach of the clips around the control.
    TemplateBuild build(Object().Name() + "List", &RootCanvasOf(Object()).Object());
    BuildList(RectTransform::Of(build.Root()));
    build.Finish();
    _list = &build.Root();
}

void Dropdown::BuildList(RectTransform& cover) {
    cover.Add<Canvas>(kListSortingOrder);
    // Added before the rows, so it lies beneath them and gets only the taps that miss the panel.
    cover.AddChild("Outside").Add<Button>().onClick.Add(this, [this] { Close(); });

    const int count = static_cast<int>(_options.size());
    const Rect control = GetRect().WorldRect();
    const float height = rowHeight * static_cast<float>(std::min(count, kMostRowsShown));
    // Opens downward if the list fits above the canvas's bottom edge, and otherwise upward from
    // the control's top. Ten options of height 90 show seven rows, 630 high: a control whose
    // bottom is at 700 puts the panel's bottom at 70, while one at 500 opens it upward.
    const float bottom = control.min.y >= height ? control.min.y - height : control.max.y;
    RectTransform& panel = cover.AddChild("Rows").Place(Anchor::kBottomLeft, {control.min.x, bottom},
                                                        {control.Size().x, height}, Anchor::kBottomLeft);
    panel.Add<Image>(listColor);
    auto& view = panel.Add<ScrollView>();
    view.Content().SetHeight(rowHeight * static_cast<float>(count));
    for (int index = 0; index < count; ++index) {
        const RectTransform& row = AddRow(view.Content(), index);
        if (index == _value) view.Reveal(row);
    }
}

RectTransform& Dropdown::AddRow(RectTransform& content, int index) {
    RectTransform& row =
        content.AddChild(_options[index]).DockTop(rowHeight, {.top = rowHeight * static_cast<float>(index)});
    if (index == _value) row.Add<Image>(chosenRowColor);
    row.Add<Button>().onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    row.AddChild("Label")
        .Stretch({.left = kRowTextInset, .right = kRowTextInset})
        .Add<Text>(_options[index], caption ? caption->Style() : TextStyle{});
    return row;
}

void Dropdown::Close() {
    // The handle is emptied first, so a second call finds nothing to destroy.
    if (SceneObject* list = std::exchange(_list, nullptr).Get()) list->Destroy();
}

void Dropdown::ShowCaption() {
    if (caption) caption->SetText(_options.empty() ? "" : _options[_value]);
}

}  // namespace Engine
