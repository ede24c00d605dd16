#pragma once

#include <string_view>

#include "engine/scene/SingletonComponent.h"
#include "engine/ui/Text.h"
#include "sdk/Namespace.h"

namespace Zorbe::Sample {

template <class T>
using Singleton = SingletonComponent<T>;

/// A short message that stays for two seconds after the latest one.
class NotificationDialog : public Singleton<NotificationDialog> {
public:
    void ShowMessage(std::string_view message);
    void Hide() { dialog->SetActive(false); }

    // Set by the scene.
    Handle<SceneObject> dialog;
    Handle<Text> txt;
};

/// Keeps fingers off the buttons until an ad request has closed.
class ADsLoadingDialog : public Singleton<ADsLoadingDialog> {
public:
    void Show() { dialog->SetActive(true); }
    void Hide() { dialog->SetActive(false); }

    // Set by the scene.
    Handle<SceneObject> dialog;
};

}  // namespace Zorbe::Sample
