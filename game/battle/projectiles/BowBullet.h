#pragma once

#include "game/battle/projectiles/BaseBulletBehaviour.h"

namespace Game {

/// An arrow. An ally's may knock its victim back, and may bounce on to the nearest other opponent.
class BowBullet : public BaseBulletBehaviour {
public:
    void Launch() override { FlyAhead(); }
    void OnTriggerBegin(Collider& other) override;

protected:
    void OnEnable() override { _ricocheted = 0; }
    virtual void KnockBackEnemy(IEntity& entity);
    /// Bounces on, or else ends the flight.
    virtual void Ricochet(int currentHitID);

private:
    int _ricocheted = 0;
};

}  // namespace Game
