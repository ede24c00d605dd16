#include "scenes/ui/battle/SquadSheet.h"

#include "engine/graphics/PlayArea.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/core/SceneInstance.h"

namespace Scenes {
namespace {

constexpr float kMargin = 22;
/// The sheet's height on the shortest screen. It cuts through the third row, so that the list is seen to go on.
constexpr float kHeightLimit = 590;

}  // namespace

void SquadSheet::OnCreate() {
    SceneInstance<SquadSheet>::Set(this);
}

void SquadSheet::OnUpdate() {
    const int rowCount =
        static_cast<int>(std::ranges::count_if(rows->Content().Object().Children(), &SceneObject::IsActive));
    const float below = footer->Object().IsActive() ? kFooterHeight : kMargin;
    const float wanted = kMargin + static_cast<float>(std::max(rowCount, 1)) * (kRowHeight + kRowGap) - kRowGap + below;
    const float spare = PlayArea::Current().size.y - PlayArea::kSmallestSize.y;
    const float height = std::min(wanted, kHeightLimit + spare / 2);

    if (std::abs(height - GetRect().Size().y) > 0.5f || std::abs(below - rows->GetRect().OffsetMin().y) > 0.5f) {
        GetRect().SetHeight(height);
        rows->GetRect().Stretch({0, kMargin, 0, below});
    }
    if (std::exchange(_rowCount, rowCount) != rowCount) {
        LayoutGroup::ForceLayout(Object());
        rows->SetOffset(rows->MaxOffset());
    }
}

}  // namespace Scenes
