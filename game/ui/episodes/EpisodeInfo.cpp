/*
 * Fills an episode's tile; the number gets its prefix here, while the caller composes the whole
 * note.
 */
#include "game/ui/episodes/EpisodeInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void EpisodeInfo::SetData(int episode, const Sprite& sprite, std::string_view info) {
    _episodeTxt->SetText("EPISODE " + std::to_string(episode));
    _icon->SetSprite(sprite);
    _infoTxt->SetText(info);
}

}  // namespace Game
