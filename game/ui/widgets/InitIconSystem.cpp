/*
 * Looks icons up in lists filled by the scene, through an instance that registers itself in
 * `OnCreate`.
 */
#include "game/ui/widgets/InitIconSystem.h"

#include "game/core/SceneInstance.h"

namespace Game {
namespace {

// The signed size lets a negative index fail the test too; with 3 icons, -1 and 3 both give an
// empty sprite.
Sprite IconAt(const std::vector<Sprite>& icons, int index) {
    return index >= 0 && index < std::ssize(icons) ? icons[index] : Sprite();
}

}  // namespace

InitIconSystem* InitIconSystem::Instance() {
    return SceneInstance<InitIconSystem>::Get();
}

Sprite InitIconSystem::GetIconBody(EntityUnitType type) const {
    return IconAt(IconBodys, static_cast<int>(type));
}

Sprite InitIconSystem::GetIconWeapon(WeaponType type) const {
    return IconAt(IconWeapons, static_cast<int>(type));
}

void InitIconSystem::OnCreate() {
    SceneInstance<InitIconSystem>::Set(this);
}

}  // namespace Game
