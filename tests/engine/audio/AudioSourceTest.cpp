/*
 * Plays one short clip and steps the application by shares of that clip's length, so the
 * expectations hold whatever its duration. The tests follow a source through restart, loop, pause
 * and deactivation, and look at the sound board for the play count and for sources still sounding.
 * The last test loads the clips themselves, whole and cut short.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBoard.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/json/Json.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class AudioSourceTest : public Testing::EngineTest {
protected:
    /// Lets that share of the clip's length pass.
    void Pass(float share) { App().Frame(_clip.Length() * share); }

    // Declared before the source, whose initialiser already uses the clip.
    AudioClip _clip = AudioClip::Load("revive");
    AudioSource& _source = Spawn<AudioSource>(_clip);
};

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTimeAndRestarts) {
    // At three times the speed the clip would end after a third of its length, so this shows that
    // sound ignores the time scale.
    Time::SetScale(3);
    _source.Play();
    Pass(0.6f);
    _source.Play();
    // Without the restart 1.5 lengths would have passed and the source would be silent. Counted
    // from the second start it is 0.9.
    Pass(0.9f);
    EXPECT_TRUE(_source.IsPlaying());
    Pass(0.2f);
    EXPECT_FALSE(_source.IsPlaying());
    EXPECT_EQ(SoundBoard::Current().PlayCount("revive"), 2);
    EXPECT_TRUE(SoundBoard::Current().Sources().empty());
}

TEST_F(AudioSourceTest, ALoopResumesWhereItWasPaused) {
    _source.Play();
    _source.loop = true;
    Pass(2.5f);
    _source.Pause();
    Pass(0.2f);
    EXPECT_FALSE(_source.IsPlaying());
    _source.UnPause();
    EXPECT_TRUE(_source.IsPlaying());
    // Two and a half lengths of a loop leave the position at one half, and the time spent paused
    // adds nothing.
    EXPECT_NEAR(_source.Position(), _clip.Length() / 2, 0.001f);
}

TEST_F(AudioSourceTest, PausingAnIdleSourceNeitherStartsNorBlocksIt) {
    _source.Pause();
    _source.UnPause();
    EXPECT_FALSE(_source.IsPlaying());
    _source.Pause();
    _source.Play();
    EXPECT_TRUE(_source.IsPlaying());
}

TEST_F(AudioSourceTest, StandsStillWithTheApplication) {
    _source.Play();
    for (const PauseReason reason : {PauseReason::Background, PauseReason::Overlay}) {
        App().SetPaused(reason, true);
        Pass(5);
        App().SetPaused(reason, false);
        Pass(0.25f);
    }
    // Each round adds a quarter, while the five lengths that pass during each pause do not count.
    EXPECT_NEAR(_source.Position(), _clip.Length() / 2, 0.001f);
}

TEST_F(AudioSourceTest, SoundsOnlyWhileItsObjectIsActive) {
    _source.Play();
    _source.Object().SetActive(false);
    _source.Play();
    EXPECT_FALSE(_source.IsPlaying());

    _source.playOnEnable = true;
    _source.Object().SetActive(true);
    EXPECT_TRUE(_source.IsPlaying());

    _source.Object().Destroy();
    Pass(0.1f);
    EXPECT_TRUE(SoundBoard::Current().Sources().empty());
}

TEST_F(AudioSourceTest, ClipsLoadByNameAndBrokenOnesAreRefused) {
    for (const std::string& name : App().GetAssets().Names(AssetKind::Sound)) {
        EXPECT_GT(AudioClip::Load(name).Length(), 0.02f) << name;
    }
    EXPECT_EQ(FromJsonText<AudioClip>("\"revive\""), _clip);
    EXPECT_THROW(FromJsonText<AudioClip>("\"typo\""), JsonError);

    // The bytes are read first, because the relaunched application looks for its assets in the
    // empty temporary folder.
    const std::string wav = App().GetAssets().Read(AssetKind::Sound, "revive");
    const TemporaryFolder assets;
    Relaunch({.assetRoot = assets.Path()});
    // The first two cuts end before the 12 bytes of a RIFF header are complete, and the later ones
    // leave a longer but still broken file.
    for (const std::size_t kept : {0, 10, 30, 100}) {
        Files::Replace(assets.Path() / "sounds/cut.wav", wav.substr(0, kept));
        EXPECT_THROW(AudioClip::Load("cut"), AssetError) << kept;
    }
}

}  // namespace
}  // namespace Engine
