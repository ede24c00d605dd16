/*
 * Holds the checks that the file readers share, which end in JsonReader::Fail, and the reader of
 * growth curves.
 */
#include "game/core/config/files/DataChecks.h"

#include <fmt/format.h>

namespace Game {

// Lets json.As fill the struct by member name. The macro must stand in the struct's own namespace,
// so outside DataFiles.
BOOST_DESCRIBE_STRUCT(PolynomialData, (), (Base, GrowthRate, Exponent, PolynomialOption, IsInteger))

namespace DataFiles {

void Check(const JsonReader& json, bool isRight, std::string_view reason) {
    if (!isRight) json.Fail(std::string(reason));
}

void RequireKeys(const JsonReader& json, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const JsonValue* value = json.Value().Find(key);
        // A 0, a false or an empty list counts as present.
        const bool isMissing = !value || value->IsNull() || (value->IsString() && value->AsString().empty());
        if (isMissing) json.Fail(fmt::format("\"{}\" is missing", key));
    }
}

PolynomialData ReadPolynomial(const JsonReader& json) {
    return json.As<PolynomialData>();
}

}  // namespace DataFiles
}  // namespace Game
