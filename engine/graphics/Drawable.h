#pragma once

#include <cstddef>

namespace Engine {

class Component;
class DrawList;

/// What a component also derives from to take part in the frame. It is asked to draw whenever a frame is built while
/// the component is running, older ones first:
///
///     class Rope : public Component, public Drawable {
///     public:
///         Rope() : Drawable(this) {}
///         void Draw(DrawList& list) override;
///     };
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Call `DrawList::SetOrder` first. A launch without a window may never draw, so no rule may depend on it.
    virtual void Draw(DrawList& list) = 0;

    /// Builds the running launch's frame into the list, from `Begin` to `End`: the camera's background, every
    /// drawable, and the immediate labels.
    static void BuildFrame(DrawList& list);

protected:
    explicit Drawable(const Component* owner);
    virtual ~Drawable();

private:
    struct Registry;

    const Component* _owner;
    Registry* _registry;
    std::size_t _slot = 0;
};

}  // namespace Engine
