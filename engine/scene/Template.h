#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A recipe for an object. It fills and wires the empty object that it is given, may rename it, and returns the
/// component through which callers use it (or the object itself).
template <class T = SceneObject>
using Template = std::function<T&(SceneObject& root)>;

/// Keeps a new object inactive until `Finish`, so that no hook sees it half built. Without `Finish` it is destroyed.
class TemplateBuild {
public:
    TemplateBuild(std::string name, SceneObject* parent);
    ~TemplateBuild();
    TemplateBuild(const TemplateBuild&) = delete;
    TemplateBuild& operator=(const TemplateBuild&) = delete;

    SceneObject& Root() const { return _root; }
    /// Creates all components, in hierarchy order, and then enables them.
    void Finish();

private:
    SceneObject& _root;
    bool _isFinished = false;
};

/// Builds a copy from a `Template` or any function like one, and returns what that returns.
template <class Recipe>
auto& Instantiate(const Recipe& recipe, SceneObject* parent = nullptr) {
    TemplateBuild build("Object", parent);
    auto& result = recipe(build.Root());
    build.Finish();
    return result;
}

/// The same, placed in the world before any of its hooks runs.
template <class Recipe>
auto& Instantiate(const Recipe& recipe, const Vec3& position, const Quat& rotation, SceneObject* parent = nullptr) {
    TemplateBuild build("Object", parent);
    auto& result = recipe(build.Root());
    build.Root().SetPosition(position);
    build.Root().SetRotation(rotation);
    build.Finish();
    return result;
}

}  // namespace Engine
