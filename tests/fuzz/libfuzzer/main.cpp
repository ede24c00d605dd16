// The fuzzer: `fuzz --target=NAME [libFuzzer's options] CORPUS...`. tools/fuzz runs it.

#include "engine/base/Random.h"
#include "engine/base/json/JsonValue.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*feed)(const std::uint8_t*, std::size_t));

namespace {

using namespace Engine;

/// The edges of each type that a reader converts to.
const JsonValue kOddValues = JsonValue::Parse(R"([
    0, 1, -1, 2, 5, 6, 19, 20, 100, 100000, 0.5, -0.0, 1e-45, 1e-320, 1e9, 1e20, 3.4e38, -3.4e38, 1.7e308, -1.7e308,
    2147483646, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 123456789012345678901234567890])");
const JsonValue kOddKinds =
    JsonValue::Parse(R"([null, true, "", "1", "NaN", "None", "\u0000\n{0}<b>", [], {}, 1e999])");

const JsonValue& AnyOf(const JsonValue& list, Random& random) {
    return list.Items()[random.Range(0, static_cast<int>(list.Items().size()))];
}

/// A copy in which about one value in `rarity` is dropped, repeated or replaced.
JsonValue Vary(const JsonValue& value, int rarity, Random& random) {
    const auto chance = [&](int rarer) { return random.Range(0, rarity * rarer) == 0; };
    const auto copies = [&] { return chance(8) ? random.Range(0, 3) : 1; };
    if (chance(64)) return AnyOf(kOddKinds, random);
    if (value.IsNumber() && chance(1)) return AnyOf(kOddValues, random);
    if (value.IsBool() && chance(1)) return !value.AsBool();
    if (value.IsArray()) {
        JsonValue items = JsonValue::Array();
        for (const JsonValue& item : value.Items()) {
            for (int left = copies(); left > 0; --left) items.Append(Vary(item, rarity, random));
        }
        return items;
    }
    if (!value.IsObject()) return value;
    std::vector<JsonValue::Member> members;
    for (const auto& [name, member] : value.Members()) {
        for (int left = copies(); left > 0; --left) members.push_back({name, Vary(member, rarity, random)});
    }
    return JsonValue::Object(std::move(members));
}

Fuzz::FuzzTarget* target = nullptr;

int Feed(const std::uint8_t* data, std::size_t size) {
    target->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}

}  // namespace

/// Changing bytes mostly breaks the syntax, so every other mutation changes values and gets past the parser.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random(seed);
    if (random.Range(0, 2) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    try {
        const JsonValue document = JsonValue::Parse({reinterpret_cast<const char*>(data), size});
        const std::string text = Vary(document, random.Range(3, 30), random).Text();
        if (text.size() <= maxSize) return std::ranges::copy(text, data).out - data;
    } catch (const JsonError&) {
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

int main(int argc, char** argv) {
    // libFuzzer passes over options that begin with two dashes.
    constexpr std::string_view kOption = "--target=";
    const std::string_view first = argc > 1 ? argv[1] : "";
    // Static, so that it is cleaned up when libFuzzer calls `exit`.
    static const auto made = Fuzz::FuzzTarget::Make(first.starts_with(kOption) ? first.substr(kOption.size()) : "");
    if (!(target = made.get())) {
        fmt::print(stderr, "Usage: fuzz --target=save|preferences|store|launch [libFuzzer's options] CORPUS...\n");
        return 2;
    }
    return LLVMFuzzerRunDriver(&argc, &argv, Feed);
}
