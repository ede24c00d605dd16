/*
 * Gathers text labels from the running components and draws them over the frame. Printers join a
 * list of their launch on construction and leave it on destruction. `DrawAll` runs a new pass
 * through `Collect` each time, so no label is kept between passes.
 */
#include "engine/graphics/ImmediateGui.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextBlock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"

namespace Engine {
namespace {

struct Printers {
    std::vector<ImmediateGui*> all;
};

}  // namespace

ImmediateGui::ImmediateGui(const Component* owner) : _owner(owner) {
    LaunchState<Printers>().all.push_back(this);
}

ImmediateGui::~ImmediateGui() {
    std::erase(LaunchState<Printers>().all, this);
}

std::vector<ImmediateLabel> ImmediateGui::Collect() {
    std::vector<ImmediateLabel> labels;
    const auto& printers = LaunchState<Printers>().all;
    // By index, since a hook may make more of them.
    for (std::size_t i = 0; i < printers.size(); ++i) {
        const Component* owner = printers[i]->_owner;
        if (!owner->IsRunning()) continue;
        const std::size_t before = labels.size();
        Guarded(&owner->Object(), [&] { printers[i]->OnGui(labels); });
        // Labels from `before` on are this printer's; a source that the hook set itself is
        // overwritten.
        for (ImmediateLabel& label : std::span(labels).subspan(before)) label.source = owner;
    }
    return labels;
}

void ImmediateGui::DrawAll(DrawList& list) {
    const float top = App().GetScreen().Size().y;
    list.SetOrder(DrawLayer::Overlay, 0);
    for (const ImmediateLabel& label : Collect()) {
        TextBlock block;
        block.style = {.fontSize = static_cast<float>(label.fontSize),
                       .color = label.color,
                       .align = TextAlign::Left,
                       .verticalAlign = TextVerticalAlign::Top,
                       .richText = false};
        block.SetText(label.text);
        // Label rows count down from the top, the overlay's up from the bottom: at a height of
        // 1000, rows 20 to 50 become 950 to 980. The two y values trade places so that `min` stays
        // the lower.
        block.Draw(list, {}, {{label.rect.min.x, top - label.rect.max.y}, {label.rect.max.x, top - label.rect.min.y}});
    }
}

}  // namespace Engine
