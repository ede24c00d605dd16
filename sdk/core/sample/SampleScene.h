#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/Namespace.h"

namespace Zorbe::Sample {

/// Builds the SDK's sample: a button for each operation of `SampleSceneManager`, named after it, above the log.
void BuildSampleScene(SceneObject& root);

}  // namespace Zorbe::Sample
