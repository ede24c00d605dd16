#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component that lives in a rectangle. Adding one gives its object a `RectTransform` if it has none.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return *_rect; }

protected:
    /// An override calls this first.
    void OnAttach() override { _rect = &RectTransform::Of(Object()); }

private:
    RectTransform* _rect = nullptr;
};

}  // namespace Engine
