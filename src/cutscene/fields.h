// How a C++ record is spelled as a Lua table. Readers and writers both work from these tables, so
// a field's name and default are stated in one place.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

namespace orvik::cutscene {

// What a value that is read must keep to: answers the complaint, or null when all is well.
template <typename Value>
using Rule = std::type_identity_t<const char* (*)(const Value&)>;

inline const char* NotNegative(const double& number) {
  return number < 0 ? "must not be negative" : nullptr;
}

// Files hold two decimals, so anything less would be written as 0.
inline const char* Positive(const double& number) {
  return number < 0.01 ? "must be 0.01 or more" : nullptr;
}

template <typename Record, typename Value>
struct Field {
  std::string_view name;
  Value Record::*member;
  bool optional;
  Rule<Value> rule;
};

// A field that is always written and must be present.
template <typename Record, typename Value>
constexpr Field<Record, Value> Required(std::string_view name, Value Record::*member,
                                        Rule<Value> rule = nullptr) {
  return {name, member, false, rule};
}

// A field that is left out at its default, which is the member's initial value.
template <typename Record, typename Value>
constexpr Field<Record, Value> Optional(std::string_view name, Value Record::*member,
                                        Rule<Value> rule = nullptr) {
  return {name, member, true, rule};
}

// Specialised for each record with `kFields`, a tuple of fields, and for a record that is one of
// a variant's kinds also with `kType`, the value of its `Type` field.
// Specialised for each enumeration with `kNames`, an array in the order of the enumerators.
template <typename T>
struct Format;

template <typename T>
concept RecordType = requires {
  Format<T>::kFields;
};

template <typename T>
concept EnumType = requires {
  Format<T>::kNames;
};

template <typename T>
concept TypedRecord = requires {
  Format<T>::kType;
};

inline constexpr std::string_view kTypeField = "Type";

template <RecordType Record, typename Visitor>
void ForEachField(Visitor visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, Format<Record>::kFields);
}

}  // namespace orvik::cutscene
