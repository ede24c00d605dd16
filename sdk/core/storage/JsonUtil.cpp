#include "sdk/core/storage/JsonUtil.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/Application.h"
#include "sdk/core/concurrent/FQueue.h"

namespace Zorbe {
namespace {

constexpr const char* kTypeMember = "$type";

}  // namespace

void JsonUtil::Register(Registration registration) {
    LaunchState<FQueue<Registration>>().Enqueue(std::move(registration));
}

std::vector<JsonUtil::Registration> JsonUtil::Registrations() {
    return LaunchState<FQueue<Registration>>().Snapshot();
}

JsonValue JsonUtil::WriteSubclass(std::type_index declared, const IJsonPolymorphic& object, bool withTypeName) {
    for (const Registration& subclass : Registrations()) {
        if (subclass.declared != declared || subclass.type != typeid(object)) continue;
        std::vector<JsonValue::Member> members = subclass.write(object).Members();
        if (withTypeName) members.insert(members.begin(), {kTypeMember, subclass.name});
        return JsonValue::Object(std::move(members));
    }
    throw JsonError("", boost::core::demangle(typeid(object).name()) + " is not a registered subclass");
}

std::shared_ptr<IJsonPolymorphic> JsonUtil::ReadSubclass(std::type_index declared, const JsonReader& json) {
    const JsonValue* name = json.Value().Find(kTypeMember);
    if (!name || json.Context<const JsonSettings>().typeNames == JsonSettings::TypeNames::None) return nullptr;
    for (const Registration& subclass : Registrations()) {
        if (subclass.declared == declared && *name == subclass.name) return subclass.read(json);
    }
    json.Fail(name->Text() + " is not a registered subclass");
}

JsonValue JsonUtil::WithoutTypeNames(const JsonValue& json) {
    if (json.IsArray()) {
        JsonValue array = JsonValue::Array();
        for (const JsonValue& item : json.Items()) array.Append(WithoutTypeNames(item));
        return array;
    }
    if (!json.IsObject()) return json;

    std::vector<JsonValue::Member> members;
    for (const JsonValue::Member& member : json.Members()) {
        // A map may have an ordinary key of that name.
        const auto isNamed = [&](const Registration& subclass) { return member.value == subclass.name; };
        if (member.name == kTypeMember && std::ranges::any_of(Registrations(), isNamed)) continue;
        members.push_back({member.name, WithoutTypeNames(member.value)});
    }
    return JsonValue::Object(std::move(members));
}

}  // namespace Zorbe
