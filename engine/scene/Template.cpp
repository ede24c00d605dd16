/*
 * Holds a new object inactive through `_isHeld` while it is filled. If a recipe throws before
 * `Finish`, the destructor dooms the unfinished object.
 */
#include "engine/scene/Template.h"

namespace Engine {

TemplateBuild::TemplateBuild(std::string name, SceneObject* parent)
    : _root(SceneObject::Create(std::move(name), parent)) {
    _root._isHeld = true;
    _root.RefreshActivity();
}

TemplateBuild::~TemplateBuild() {
    if (!_isFinished) _root.Destroy();
}

void TemplateBuild::Finish() {
    _isFinished = true;
    _root._isHeld = false;
    _root.RefreshActivity();
}

}  // namespace Engine
