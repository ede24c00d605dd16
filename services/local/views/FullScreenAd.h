#pragma once

#include "engine/scene/Component.h"
#include "services/AdService.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Services::Local {

/// A test ad over the whole game. A rewarded one must be watched for a few seconds before it can be closed.
class FullScreenAd final : public Component {
public:
    static FullScreenAd& Show(AdFormat format);

    Signal<> onClick;
    /// A rewarded ad has played to its end.
    Signal<> onWatched;
    /// The ad has gone from the screen.
    Signal<> onClose;

private:
    void Build(RectTransform& canvas, AdFormat format);
    void BuildCountdown(RectTransform& corner);
    Routine CountDown();

    SceneObject* _closeButton = nullptr;
    Image* _countdownRing = nullptr;
    Text* _countdownText = nullptr;
};

}  // namespace Services::Local
