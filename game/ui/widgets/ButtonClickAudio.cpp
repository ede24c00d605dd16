/*
 * Plays the click sound, or nothing while there is no audio controller.
 */
#include "game/ui/widgets/ButtonClickAudio.h"

#include "game/core/audio/AudioController.h"

namespace Game {

void ButtonClickAudio::Play() {
    if (auto* audio = Audio::AudioController::Instance()) audio->PlayAudio(Audio::AudioClipID::ButtonClick);
}

}  // namespace Game
