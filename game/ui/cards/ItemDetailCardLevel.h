#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class Text;
}

namespace Game {

/// One line of a list of a card's levels and their values.
class ItemDetailCardLevel final : public Component {
public:
    void SetData(int level, float value, bool isHighlight);

    // Set by the scene.
    Text* _txtLevel = nullptr;
    Text* _txtValue = nullptr;
    Color _green;
    Color _gray;
};

}  // namespace Game
