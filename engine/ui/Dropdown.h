#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace Engine {

class Text;

/// A choice of one among several texts. A tap opens a scrolling list above everything else, whose rows are named
/// after their texts; a tap outside closes it.
class Dropdown final : public Control {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void AddOption(std::string option);
    void ClearOptions();

    /// The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(_list); }

    Signal<int> onValueChanged;

    // Set by the scene.
    /// Shows the chosen option, and lends the rows its style and colour.
    Text* caption = nullptr;
    float rowHeight = 90;
    Color listColor = Color::Hex(0x262B44);
    Color chosenRowColor = Color::Hex(0x4A5590);

private:
    void OnCreate() override { ShowCaption(); }
    void OnDisable() override { Close(); }
    void OnTap() override;

    void BuildList(RectTransform& cover);
    RectTransform& AddRow(RectTransform& content, int index);
    void Close();
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<SceneObject> _list;
};

}  // namespace Engine
