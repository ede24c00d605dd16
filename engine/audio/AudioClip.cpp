/*
 * Makes clips from asset names, taking the length from the headers of the WAV file. Lengths are
 * remembered for the launch, so loading a clip again does not read its file. A load that fails
 * stores nothing, and the next one tries the file afresh.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/base/AssetByName.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

struct ClipLengths {
    // The transparent comparison lets a `string_view` be looked up without building a string.
    std::map<std::string, float, std::less<>> byName;
};

// Needs at least four bytes. It starts at the last, so the bytes 10 27 00 00 (hex) give 0x2710, or
// 10000. The cast keeps bytes from 0x80 up from turning negative.
std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

/// The seconds of sound in a WAV file; nothing when it is none, or is cut short.
std::optional<float> LengthOfWav(std::string_view file) {
    constexpr std::size_t kFileHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kByteRateOffset = 8;
    if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;

    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::string_view id = file.substr(at, 4);
        const std::size_t size = LittleEndian(file.substr(at + 4));
        const std::string_view body = file.substr(at + kChunkHeader, size);
        // `substr` stops at the end of the file, so a shorter body means that the chunk is cut
        // off.
        if (body.size() < size) break;
        if (id == "fmt " && size >= kByteRateOffset + 4) bytesPerSecond = LittleEndian(body.substr(kByteRateOffset));
        // The rate must come first: a data chunk met before it is passed over. 176400 bytes at
        // 88200 a second are 2 seconds.
        if (id == "data" && bytesPerSecond > 0) return static_cast<float>(size) / bytesPerSecond;
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view name) {
    auto& lengths = LaunchState<ClipLengths>().byName;
    auto found = lengths.find(name);
    if (found == lengths.end()) {
        const Assets& assets = App().GetAssets();
        const auto length = LengthOfWav(assets.Read(AssetKind::Sound, name));
        if (!length) throw AssetError(assets.PathOf(AssetKind::Sound, name), "", "this is not a complete WAV file");
        found = lengths.emplace(name, *length).first;
    }
    AudioClip clip;
    clip._name = name;
    clip._length = found->second;
    return clip;
}

JsonValue JsonForm<AudioClip>::Write(const AudioClip& clip) {
    return clip ? JsonValue(clip.Name()) : JsonValue();
}

void JsonForm<AudioClip>::Read(const JsonReader& json, AudioClip& clip) {
    clip = ReadAssetByName<AudioClip>(json);
}

}  // namespace Engine
