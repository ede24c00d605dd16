#pragma once

#include <functional>
#include <string>

#include "devtools/Prelude.h"
#include "engine/scene/Component.h"

namespace DevTools {

/// A row of the cheat menu. Each kind keeps the one form of cheat that it can run, and ignores the others.
class CheatUIElements : public Component {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    virtual void SetInfoText(const std::string& name) = 0;
    virtual void AddCheat(const std::string& /*name*/, TextAction /*action*/) {}
    virtual void AddCheat(TextAction /*action*/) {}
    virtual void AddCheat(Action /*action*/) {}
};

}  // namespace DevTools
