#pragma once

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/graphics/PlayArea.h"
#include "engine/ui/RectTransform.h"
#include "services/local/LocalServices.h"
#include "services/local/LocalSettings.h"
#include "tests/support/AnalyticsReader.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace Engine;

/// A launch of the bare engine with the local services, and the means to answer their dialogs.
class LocalServicesTest : public EngineTest {
protected:
    LocalServicesTest() { Restart(); }

    /// The next launch on the same data folder.
    void Restart() {
        Relaunch({.assetRoot = _assets ? _assets->Path() : std::filesystem::path()});
        Services::Local::ProvideAll();
    }
    /// Restarts with that data asset replaced, or without it.
    void RestartWithAsset(std::string_view name, std::optional<std::string_view> json) {
        namespace fs = std::filesystem;
        const fs::path root = _assets.emplace().Path();
        fs::create_directory_symlink(Assets::DefaultRoot() / "art", root / "art");
        fs::copy(Assets::DefaultRoot() / "data", root / "data", fs::copy_options::recursive);
        const fs::path file = Assets(root).PathOf(AssetKind::Data, name);
        fs::remove(file);
        if (json) Files::Replace(file, *json);
        Restart();
    }

    static Services::Local::LocalSettings& Switches() { return LaunchState<Services::Local::LocalSettings>(); }
    static bool IsShown(std::string_view name) { return SceneObject::FindByName(name) != nullptr; }

    /// Taps the active object of that name, which takes two frames.
    void Tap(std::string_view name) {
        const Handle<SceneObject> object = SceneObject::FindByName(name);
        const Rect rect = RectTransform::Of(*object).WorldRect();
        for (const auto kind : {InputEvent::Kind::TouchBegan, InputEvent::Kind::TouchEnded}) {
            _app->GetInput().Push({kind, PlayArea::Current().ToScreen((rect.min + rect.max) / 2.0f)});
            RunFrames(1);
        }
    }

    std::filesystem::path FileOf(std::string_view name) const { return _dataFolder.Path() / name; }
    std::string ReadFile(std::string_view name) const { return Files::Read(FileOf(name)).value_or(""); }

    AnalyticsReader _analytics{_dataFolder.Path()};
    std::optional<TemporaryFolder> _assets;
};

}  // namespace Testing
