#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/events/EventName.h"
#include "game/core/events/Member.h"

namespace Game {

/// While it is enabled, copies the payload of one event into a named member of a `Bindable` component, so that a scene
/// can show an event's data without code of its own. A mistake in its settings is logged, and it then does nothing.
class EventDataBinder final : public Component {
public:
    /// Makes a text of a payload.
    struct AbstractFilter {
        virtual ~AbstractFilter() = default;
        virtual std::string Filter(const Payload& data) const = 0;
    };

    struct StringFilter final : AbstractFilter {
        StringFilter() = default;
        explicit StringFilter(std::string text) : format(std::move(text)) {}

        std::string Filter(const Payload& data) const override;

        /// {0} stands for the payload.
        std::string format = "{0}";
    };

    struct FilterData {
        std::string className;
        std::string data;
    };

    void OnEvent(Game::EventName key, const Payload& data);

    // Set by the scene.
    /// The event, spelled like its enumerator.
    std::string eventName;
    Handle<Component> component;
    std::string field;
    std::optional<StringFilter> formatter;
    /// Whether the payload goes through the formatter.
    bool format = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Game::EventName EventName = Game::EventName::NONE;
    std::optional<Member> member;
};

}  // namespace Game
