#pragma once

#include "game/battle/views/EntityView.h"

namespace Game {

/// The view of an allied unit, which regains health by itself once the workshop has taught it to.
class AllyView : public EntityView {
public:
    void Initialize(std::shared_ptr<Entity> unit) override;
    void TakeDamage(bool playAudio) override;

private:
    Routine Regenerate();
};

}  // namespace Game
