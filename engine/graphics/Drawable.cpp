/*
 * Builds a frame by asking the launch's running drawables to draw, oldest first. Each drawable
 * keeps its slot in a shared list, so its destruction only blanks that entry, and the walk skips
 * blanks. The background goes in before the drawables and the immediate labels after them, all
 * between `Begin` and `End`.
 */
#include "engine/graphics/Drawable.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ImmediateGui.h"
#include "engine/scene/Application.h"
#include "engine/scene/Guarded.h"

namespace Engine {

/// The launch's drawables, oldest first. One that goes leaves a gap, so that going costs no search.
struct Drawable::Registry {
    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::size_t slot = 0; slot < members.size(); ++slot) members[slot]->_slot = slot;
        gaps = 0;
    }

    std::vector<Drawable*> members;
    std::size_t gaps = 0;
};

Drawable::Drawable(const Component* owner) : _owner(owner), _registry(&LaunchState<Registry>()) {
    _slot = _registry->members.size();
    _registry->members.push_back(this);
}

Drawable::~Drawable() {
    _registry->members[_slot] = nullptr;
    // With ten slots the sixth gap closes them all; survivors move down but keep their order.
    if (++_registry->gaps > _registry->members.size() / 2) _registry->CloseGaps();
}

void Drawable::BuildFrame(DrawList& list) {
    list.Begin(App().GetScreen(), Camera::MainView());
    if (const Camera* camera = Camera::Main()) {
        list.SetOrder(DrawLayer::World, std::numeric_limits<int>::min());
        list.DrawQuad({}, camera->VisibleRect(), camera->backgroundColor);
    }

    // By index, since drawing may make more of them.
    const auto& members = LaunchState<Registry>().members;
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        Drawable* drawable = members[slot];
        if (!drawable || !drawable->_owner->IsRunning()) continue;
        Guarded(&drawable->_owner->Object(), [&] { drawable->Draw(list); });
        // Clips that one drawable leaves pushed would otherwise cut off the next one in the same
        // layer.
        list.DropClips();
    }

    ImmediateGui::DrawAll(list);
    list.End();
}

}  // namespace Engine
