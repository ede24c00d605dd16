#include "engine/audio/AudioSource.h"
#include "engine/host/AudioDevice.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class AudioDeviceTest : public Testing::EngineTest {
protected:
    static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }

    AudioSource& Play(std::string_view clip, bool loops) {
        auto& source = Spawn<AudioSource>(AudioClip::Load(clip));
        source.loop = loops;
        source.Play();
        return source;
    }
};

TEST_F(AudioDeviceTest, ACrowdOfLikeSoundsTakesOneVoice) {
    UseDriver("dummy");
    AudioDevice device;
    for (int i = 0; i < 20; ++i) Play("unlock_episode", false);
    device.Update();
    RunFrames(6);
    device.Update();
    EXPECT_EQ(device.AudibleCount(), 1);
}

TEST_F(AudioDeviceTest, LoopsShareAVoiceAndPauseWithTheApplication) {
    UseDriver("dummy");
    AudioDevice device;
    const auto audible = [&] {
        device.Update();
        return device.AudibleCount();
    };
    AudioSource& first = Play("idle_whirr", true);
    AudioSource& second = Play("idle_whirr", true);
    EXPECT_EQ(audible(), 1);
    first.Stop();
    EXPECT_EQ(audible(), 1);
    App().SetPaused(PauseReason::Overlay, true);
    EXPECT_EQ(audible(), 0);
    App().SetPaused(PauseReason::Overlay, false);
    EXPECT_EQ(audible(), 1);
    second.Pause();
    EXPECT_EQ(audible(), 0);
}

TEST_F(AudioDeviceTest, NoDeviceIsNoError) {
    UseDriver("none");
    AudioDevice device;
    const AudioSource& source = Play("revive", false);
    device.Update();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(device.AudibleCount(), 0);
}

}  // namespace
}  // namespace Engine
