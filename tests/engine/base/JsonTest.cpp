/*
 * Covers the way from text to a parsed value to typed records, and back again. The described types
 * below give the reader field names, defaults and nested containers to work on, so that one record
 * exercises most conversions. Errors are compared as complete messages, in the lenient mode and in
 * the strict one. The last tests deal with order-dependent fields and with the stored form of big
 * numbers.
 */
#include <gmock/gmock.h>

#include "engine/base/BigInteger.h"
#include "engine/base/json/Json.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The gap before 7 leaves numbers that match no name, which the tests for unknown values rely on.
enum class Fruit { None, Apple, Pear = 7 };
BOOST_DESCRIBE_ENUM(Fruit, None, Apple, Pear)

struct Crate {
    int count = 3;
};
BOOST_DESCRIBE_STRUCT(Crate, (), (count))

struct Stall : Crate {
    float price = 1;
    bool open = true;
    Fruit best = Fruit::Pear;
    std::vector<Fruit> queue{Fruit::Apple};
    // The defaults are deliberately not empty and not in order of value, so tests can tell reading
    // into an existing map from replacing it.
    OrderedMap<Fruit, Crate> stock{{Fruit::Pear, {1}}, {Fruit::None, {2}}};
    std::map<int, std::string> notes;
    Crate spare;
    std::unique_ptr<Crate> hidden;
    Vec2 place{0.1f, -2};
    Color paint = Color::Hex(0x1E2140);
};
// Naming the base makes its fields part of the record, ahead of the fields listed here.
BOOST_DESCRIBE_STRUCT(Stall, (Crate), (price, open, best, queue, stock, notes, spare, hidden, place, paint))

template <class T>
std::string ErrorOf(std::string_view text, bool strict = false) {
    try {
        FromJsonText<T>(text, {.strict = strict});
        return "no error";
    } catch (const JsonError& error) {
        return error.what();
    }
}

TEST(Json, KeepsOrderAndTheTextOfNumbers) {
    // Neither 1E400 nor a number of 400 digits fits a double exactly, so an unchanged round trip
    // shows that numbers are kept as text.
    const std::string text =
        R"({"z":[1.50,-0,1E400,)" + std::string(400, '7') + R"(],"a":{"":null,"t":true},"s":"é\"\\\n\u0001😀"})";
    EXPECT_EQ(JsonValue::Parse(text).Text(), text);
    // A leading byte order mark and the blanks between tokens are dropped, and an escaped
    // surrogate pair becomes one character.
    EXPECT_EQ(JsonValue::Parse("\xEF\xBB\xBF [ 12,\r\n\"\\ud83d\\ude00\" ]\n\n").Text(), "[12,\"😀\"]");
    for (const char* number : {"-12", "-12\n", "\n-12", "-12\n \n"}) EXPECT_EQ(JsonValue::Parse(number).Text(), "-12");
}

TEST(Json, RejectsWhatIsNotJson) {
    for (const char* text : {"", "\n", "{", "{\n", "[1,]", "{a:1}", "1 2", "{}\n{}", "1\n2", "\"\xFF\"", "NaN", "01"}) {
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;
    }
    // Nesting this deep must end in an error and not in an exhausted stack.
    EXPECT_THROW(JsonValue::Parse(std::string(100000, '[')), JsonError);
    EXPECT_EQ(ErrorOf<JsonValue>("{\n  \"a\": ?\n}"), "line 2, column 8: syntax error");
}

TEST(Json, NeverWritesWhatItCannotRead) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // JSON has no infinity or NaN. The infinities are written as the largest floats and NaN as 0,
    // so the result can be read again.
    const std::vector<float> values{kInfinity, -kInfinity, std::nanf(""), kEpsilon, 1e20f};
    constexpr float kLargest = std::numeric_limits<float>::max();
    EXPECT_THAT(FromJsonText<std::vector<float>>(ToJson(values).Text()),
                ElementsAre(kLargest, -kLargest, 0, kEpsilon, 1e20f));
    // None of these is valid UTF-8, which the parser refuses. The writer therefore puts the
    // replacement character in their place.
    for (const char* bytes : {"\xFF", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"}) {
        EXPECT_TRUE(JsonValue::Parse(JsonValue(bytes).Text()).AsString().starts_with("\uFFFD"));
    }
}

TEST(Json, WritesRecordsInDeclarationOrder) {
    // An enumerator is written as its number when it is a value, such as 7, but by name when it is
    // a key, such as \"Pear\". A float keeps a decimal point even when it is whole.
    EXPECT_EQ(ToJson(Stall()).Text(),
              R"({"count":3,"price":1.0,"open":true,"best":7,"queue":[1],"stock":{"Pear":{"count":1},)"
              R"("None":{"count":2}},"notes":{},"spare":{"count":3},"hidden":null,"place":[0.1,-2.0],)"
              R"("paint":"#1E2140"})");
}

TEST(Json, ReadsInPlaceAndPassesOverWhatItDoesNotKnow) {
    // A whole number may be written as 5.0, and an enumerator by number or by name. A null leaves
    // the record or map entry as it was.
    const auto stall = FromJsonText<Stall>(R"({"count":5.0,"extra":[1],"best":"Apple","queue":[7,null,99],"spare":null,
        "stock":{"1":{},"Pear":{"count":9},"Plum":{},"None":null},"notes":{"-2":"x"},"hidden":{},"paint":"#FF000080"})");
    EXPECT_EQ(stall.count, 5);
    EXPECT_EQ(stall.price, 1);
    EXPECT_EQ(stall.best, Fruit::Apple);
    // Items are added behind the default Apple, the null is skipped, and 99 is kept although it
    // has no name.
    EXPECT_THAT(stall.queue, ElementsAre(Fruit::Apple, Fruit::Pear, Fruit{99}));
    // Pear and None keep their places, and None its count of 2. The key \"1\" adds Apple with the
    // default count of 3, and the unknown Plum is dropped.
    EXPECT_EQ(ToJson(stall.stock).Text(), R"({"Pear":{"count":9},"None":{"count":2},"Apple":{"count":3}})");
    EXPECT_THAT(stall.notes, ElementsAre(Pair(-2, "x")));
    EXPECT_EQ(stall.spare.count, 3);
    // An empty object is enough to create the record behind the pointer.
    EXPECT_EQ(stall.hidden->count, 3);
    EXPECT_EQ(ToJson(stall.paint).Text(), R"("#FF000080")");
}

TEST(Json, ErrorsNameThePlaceAndTheReason) {
    const std::pair<const char*, const char*> always[] = {
        {"[]", "line 1: expected an object, found a list"},
        {R"({"count":"3"})", "line 1, count: expected a number, found a string"},
        {R"({"count":null})", "line 1, count: expected a number, found null"},
        {R"({"count":1.5})", "line 1, count: expected a whole number"},
        {R"({"count":2147483648})", "line 1, count: expected a number from -2147483648 to 2147483647"},
        {R"({"price":1e39})", "line 1, price: the number is out of range"},
        {"{\"queue\":[1,\n\"Plum\"]}", "line 2, queue[1]: unknown name \"Plum\""},
        {R"({"notes":{"x":""}})", "line 1, notes.x: the key must be a whole number"},
        {R"({"place":[1]})", "line 1, place: expected 2 items"},
        {R"({"paint":"#12345G"})", R"(line 1, paint: expected a colour like "#RRGGBB" or "#RRGGBBAA")"},
    };
    // These fail even without strict mode, because the value has the wrong type, range or form.
    for (const auto& [text, error] : always) EXPECT_EQ(ErrorOf<Stall>(text), error);

    const std::pair<const char*, const char*> whenStrict[] = {
        {"{\"stock\":{\"Pear\":{\n\n\"cuont\":1}}}", "line 3, stock.Pear.cuont: unknown key"},
        {R"({"stock":{"Plum":{}}})", "line 1, stock.Plum: unknown key"},
        {R"({"count":1,"count":2})", "line 1, count: the key is repeated"},
        {R"({"best":2})", "line 1, best: unknown value 2"},
    };
    // Each text is read twice, to show that the same oddity is tolerated by default and an error
    // when strict.
    for (const auto& [text, error] : whenStrict) {
        EXPECT_EQ(ErrorOf<Stall>(text), "no error");
        EXPECT_EQ(ErrorOf<Stall>(text, true), error);
    }
}

TEST(Json, HandsFieldsAndSettersTheirMembersInTheOrderOfTheText) {
    int field = 0;
    std::vector<int> seenBySetter;
    int context = 100;
    // The repeated key calls the setter twice, around the field. The first call sees 100 + 0 * 10
    // + 1 = 101, the second 100 + 2 * 10 + 3 = 123.
    JsonReader(JsonValue::Parse(R"({"Value":1,"_value":2,"Value":3})"), {.context = &context})
        .ReadFields({{"_value", field}, {"Value", [&](const JsonReader& json) {
                                             seenBySetter.push_back(json.Context<int>() + field * 10 + json.As<int>());
                                         }}});
    EXPECT_THAT(seenBySetter, ElementsAre(101, 123));
}

TEST(Json, BigValuesKeepTheirStoredForm) {
    // Forty digits do not fit 64 bits, so a detour through a built-in number would change them.
    const std::string digits = "-1234567890123456789012345678901234567890";
    EXPECT_EQ(ToJson(FromJsonText<BigInteger>(digits)).Text(), digits);
    EXPECT_THROW(FromJsonText<BigInteger>("1.5"), JsonError);

    EXPECT_EQ(ToJson(BigNumber(1500)).Text(), R"({"mantissa":1.5,"exponent":3,"Mantissa":1.5,"Exponent":3})");
    // When both spellings are present the lower-case pair counts, though the other follows it. The
    // mantissa stays 15 as stored and is not scaled to 1.5.
    const auto read = FromJsonText<BigNumber>(R"({"mantissa":15.0,"exponent":2,"Mantissa":9.0,"Exponent":9})");
    EXPECT_EQ(read.Mantissa(), 15);
    EXPECT_EQ(read, 1500);
}

}  // namespace
}  // namespace Engine
