/*
 * Checks how sounds requested by id start, restart and pause with the sound effects switch. The
 * controller is built from a small config with one looping track and one clip that is merely
 * stored, and the tests watch the source that belongs to the looping track. Time passes only
 * through RunFrames and RunSeconds, which makes playback positions exact.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "game/core/audio/AudioController.h"
#include "tests/game/core/CoreTest.h"

namespace Testing {
namespace {

using namespace Game::Audio;

class AudioControllerTest : public CoreTest {
protected:
    AudioControllerTest() {
        // The controller is given a pointer to _config, a member that is ready before this
        // constructor's body runs.
        Instantiate([this](SceneObject & root) -> auto& {
            return root.Add<AudioController>()._audioConfig = &_config;
        });
    }

    static AudioController& Controller() { return *AudioController::Instance(); }
    static AudioSource& Source() { return *Controller().Object().FindDescendant("EquipCard")->Get<AudioSource>(); }
    static void Switch(bool isOn) {
        // The setting is changed before the event, so listeners already find the new value.
        Player().audioSetting.isSFXOn = isOn;
        Raise(EventName::SET_AUDIO_SFX, isOn);
    }

    AudioConfig _config{
        .tracks = {{.id = AudioClipID::EquipCard, .isLoop = true, .track = AudioClip::Load("idle_whirr")},
                   {.isStoreOnly = true, .id = AudioClipID::GemCollect, .track = AudioClip::Load("gem_collect")}}};
};

TEST_F(AudioControllerTest, RestartsASoundAndHoldsItWhileSoundIsOff) {
    Switch(false);
    Controller().PlayAudio(AudioClipID::EquipCard);
    Switch(true);
    // The request made while sound was off was dropped, not kept for later.
    EXPECT_FALSE(Source().IsPlaying());

    Controller().PlayAudio(AudioClipID::EquipCard);
    RunFrames(6);
    Controller().PlayAudio(AudioClipID::EquipCard);
    RunFrames(3);
    Switch(false);
    RunSeconds(1);
    // A request while sound is off leaves the held sound where it stopped.
    Controller().PlayAudio(AudioClipID::EquipCard);
    Switch(true);
    EXPECT_TRUE(Source().IsPlaying());
    // Three frames since the restart; without it nine would have played.
    EXPECT_NEAR(Source().Position(), 3 * kFrame, 0.001f);
}

TEST_F(AudioControllerTest, AStoredClipCanBeLookedUpButNotPlayed) {
    EXPECT_EQ(Controller().GetAudioClip(AudioClipID::GemCollect).Name(), "gem_collect");
    EXPECT_THROW(Controller().PlayAudio(AudioClipID::GemCollect), std::out_of_range);
    // This id is not in the config at all, so even the lookup fails.
    EXPECT_THROW(Controller().GetAudioClip(AudioClipID::ButtonClick), std::out_of_range);
}

}  // namespace
}  // namespace Testing
