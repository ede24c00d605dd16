/*
 * Keeps the default inline sprites in the launch's state, handed out by reference for filling.
 */
#include "engine/graphics/TextStyle.h"

#include "engine/scene/Application.h"

namespace Engine {
namespace {

struct InlineSprites {
    std::vector<Sprite> list;
};

}  // namespace

std::vector<Sprite>& DefaultInlineSprites() {
    return LaunchState<InlineSprites>().list;
}

}  // namespace Engine
