#include "scenes/battle/field/FieldFraming.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/PlayArea.h"
#include "engine/scene/Application.h"
#include "game/battle/IEntity.h"
#include "game/core/SceneInstance.h"
#include "game/core/run/GameData.h"
#include "scenes/ui/battle/SquadSheet.h"

namespace Scenes {
namespace {

constexpr Rect kField{{-4, -3.5f}, {4, 4.7f}};
/// The room that a unit takes around its middle.
constexpr Vec2 kUnitRoom{0.5f, 0.4f};
/// The speed button and the chest stand in the lower corners, so a unit beyond this x needs that much room below it.
constexpr float kCornerStart = 2.3f;
constexpr float kCornerRoom = 1.7f;
constexpr float kTopBarHeight = 200;
/// The view draws back quickly, and comes closer at leisure.
constexpr float kDrawBackSeconds = 0.25f;
constexpr float kCloseInSeconds = 0.9f;

}  // namespace

void FieldFraming::OnCreate() {
    _camera = Object().Get<Camera>();
}

void FieldFraming::OnUpdate() {
    const Rect subject = Subject();
    const Rect band = FreeBand();
    const Vec2 canvas = PlayArea::Current().size;
    const Vec2 fits = subject.Size() / band.Size();
    const float width = std::max(fits.x, fits.y) * canvas.x;
    const float height = subject.Centre().y + (canvas.y / 2 - band.Centre().y) * width / canvas.x;

    if (!std::exchange(_hasFramed, true)) {
        _camera->worldWidth = width;
        _camera->SetCentre({0, height});
        return;
    }
    const float seconds = width > _camera->worldWidth ? kDrawBackSeconds : kCloseInSeconds;
    _camera->worldWidth = SmoothDamp(_camera->worldWidth, width, _widthVelocity, seconds, Time::Delta());
    _camera->SetCentre({0, SmoothDamp(_camera->Centre().y, height, _heightVelocity, seconds, Time::Delta())});
}

Rect FieldFraming::Subject() {
    Rect subject = kField;
    for (const auto& [id, unit] : GameData().EntityPool()) {
        const Vec2 position = unit->GetPosition();
        subject.max = glm::max(subject.max, Vec2(std::abs(position.x), position.y) + kUnitRoom);
        const float roomBelow = std::abs(position.x) > kCornerStart ? kCornerRoom : kUnitRoom.y;
        subject.min.y = std::min(subject.min.y, position.y - roomBelow);
    }
    subject.min.x = -subject.max.x;
    return subject;
}

Rect FieldFraming::FreeBand() {
    const PlayArea area = PlayArea::Current();
    const Rect safe = App().GetScreen().SafeArea();
    const SquadSheet* sheet = SceneInstance<SquadSheet>::Get();
    const float bottom = sheet ? sheet->GetRect().WorldRect().max.y : area.size.y / 4;
    const float top = std::min(area.size.y, area.ToCanvas(safe.max).y) - kTopBarHeight;
    // In a tiny window the banner alone can be as high as everything.
    return {{0, std::min(bottom, area.size.y / 2)}, {area.size.x, top}};
}

}  // namespace Scenes
