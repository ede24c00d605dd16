#pragma once

#include <memory>
#include <string>

#include "devtools/Prelude.h"
#include "engine/graphics/ImmediateGui.h"
#include "game/core/BehaviourBase.h"

namespace Game {
class BaseAttributes;
class CardModifierData;
struct CardsSaveData;
}  // namespace Game

namespace DevTools {

/// Prints one unit's current attributes and the worn cards over the top left of the screen.
class DebuggerDisplay final : public BehaviourBase, public ImmediateGui {
public:
    static DebuggerDisplay* Instance();

    DebuggerDisplay() : ImmediateGui(this) {}

    /// Shows the block, or hides it if it is the one that is showing.
    void SetDebugInfo(std::shared_ptr<BaseAttributes> attributes, std::string name);
    void OffDebugInfo() { attribute = nullptr; }

    /// Null while hidden. It is shared, so that it outlives its unit and its run.
    std::shared_ptr<BaseAttributes> attribute;
    std::string unitName;

private:
    static const CardModifierData& Card();
    static const CardsSaveData& CardSaveData();

    void OnCreate() override;
    void OnGui(std::vector<ImmediateLabel>& labels) override;

    std::string DescribeUnit() const;
    static std::string DescribeCards();
};

}  // namespace DevTools
