#pragma once

#include "game/battle/projectiles/BaseBulletBehaviour.h"

// The colliders of swung weapons. They stay on their weapon, and hurt at each contact that begins.
namespace Game {

class AxeBullet final : public BaseBulletBehaviour {
public:
    void Launch() override {}
};

class BladeBullet final : public BaseBulletBehaviour {
public:
    void Launch() override {}
};

class HammerBullet final : public BaseBulletBehaviour {
public:
    void Launch() override {}
};

/// No weapon carries one yet.
class StickBullet final : public BaseBulletBehaviour {};

}  // namespace Game
