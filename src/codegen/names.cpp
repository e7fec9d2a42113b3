#include "orvik/codegen/names.h"

#include <algorithm>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"

namespace orvik::codegen {
namespace {

// Lists of words, each with a blank on both sides.
constexpr std::string_view kKeyWords =
    " __arglist __makeref __reftype __refvalue abstract as base bool break byte case catch char"
    " checked class const continue decimal default delegate do double else enum event explicit"
    " extern false finally fixed float for foreach goto if implicit in int interface internal is"
    " lock long namespace new null object operator out override params private protected public"
    " readonly ref return sbyte sealed short sizeof stackalloc static string struct switch this"
    " throw true try typeof uint ulong unchecked unsafe ushort using virtual void volatile while"
    " async await ";  // key words only in some places, a type's name among them

// What the templates declare in every class, what a class inherits, and the names that start an
// expression, which a member would hide.
constexpr std::string_view kClassWords =
    " DBName DbName get_DbName set_DbName VersionHash __this __default __hash __masked Touch"
    " EnsureLoaded ReadDefault Load IsLoaded Unload Reload OnUnload CacheAll ClearCache Sweep"
    " GetKeys ReadOne Get"
    " Equals Finalize GetHashCode GetType MemberwiseClone ReferenceEquals ToString"
    " Common Dataset DBCache DBLoadedItems LuaDatabase LuaTinker String UDebug ULogFile ";
constexpr std::string_view kIdWords = " id get_id set_id m_id ";
constexpr std::string_view kCacheWords =
    " idCacheData get_idCacheData set_idCacheData m_ids m_idCache m_nameCache CacheName ";

// Only a class would hide these.
constexpr std::string_view kTypeWords =
    " IKeys SKeys NLuaState LuaType LuaTableHandle LuaStateHandle LoadComplexField var ";

bool Lists(std::string_view words, std::string_view word) {
  return words.find(fmt::format(" {} ", word)) != std::string_view::npos;
}

// C# takes the letters of any alphabet, so bytes beyond ASCII pass.
bool FitsIdentifier(char byte) {
  return base::IsNameByte(byte) || static_cast<unsigned char>(byte) > 127;
}

bool IsTakenForClasses(std::string_view name) {
  return Lists(kClassWords, name) || Lists(kIdWords, name) || Lists(kCacheWords, name) ||
         Lists(kTypeWords, name);
}

}  // namespace

std::string IdentifierForm(std::string_view name) {
  std::string form(name);
  std::ranges::replace_if(
      form, [](char byte) { return !FitsIdentifier(byte); }, '_');
  return form;
}

std::string AsIdentifier(std::string form) {
  if (form.empty() || base::IsDigit(form.front())) form.insert(0, "_");
  return form;
}

std::string Escaped(std::string_view identifier) {
  return fmt::format("{}{}", Lists(kKeyWords, identifier) ? "@" : "", identifier);
}

std::string ClassNameFor(std::string_view dataset) {
  std::string name;
  for (const std::string_view word : base::Split(dataset, '_')) name += base::Capitalize(word);
  name = AsIdentifier(IdentifierForm(name));
  return IsTakenForClasses(name) ? name + "_" : name;
}

void CheckClassName(std::string_view name) {
  if (name != AsIdentifier(IdentifierForm(name))) {
    throw base::Error("class name \"{}\" is no C# identifier", name);
  }
  if (IsTakenForClasses(name)) {
    throw base::Error("class name \"{}\" is taken by the generated code", name);
  }
}

void NameScope::Reserve(std::string_view name) { taken_.emplace(name); }

std::vector<std::string> NameScope::Claim(std::vector<std::string> wishes) {
  std::vector<std::string*> refused;
  for (std::string& wish : wishes) {
    if (!taken_.insert(wish).second) refused.push_back(&wish);
  }
  for (std::string* wish : refused) {
    while (!taken_.insert(*wish).second) *wish += '_';
  }
  return wishes;
}

NameScope ClassScope(const Reader& reader) {
  NameScope scope;
  const auto reserve = [&scope](std::string_view words) {
    for (const std::string_view word : base::Split(base::Strip(words), ' ')) scope.Reserve(word);
  };
  reserve(kClassWords);
  if (reader.holds_id) reserve(kIdWords);
  if (reader.cache.kind != CacheKind::kNone) reserve(kCacheWords);
  scope.Reserve(reader.class_name);
  scope.Reserve(reader.class_name + "Ex");
  return scope;
}

}  // namespace orvik::codegen
