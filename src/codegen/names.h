#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/codegen/reader.h"

// How the names of a dataset become names that C# accepts.
namespace orvik::codegen {

// Blanks, and all other ASCII that no identifier can hold, turned into "_".
std::string IdentifierForm(std::string_view name);

// An identifier form that can stand alone: "_" goes before a leading digit.
std::string AsIdentifier(std::string form);

// An identifier as source text: a key word gets "@".
std::string Escaped(std::string_view identifier);

// "equip_composite" gives EquipComposite. The result always passes CheckClassName.
std::string ClassNameFor(std::string_view dataset);

// Throws unless a reader class can have this name, which then also is a plain file name.
void CheckClassName(std::string_view name);

// Hands out names that differ from one another.
class NameScope {
 public:
  void Reserve(std::string_view name);

  // One name for each wish. A wish that is taken gets "_" appended until it is free, but only after
  // the others had theirs.
  std::vector<std::string> Claim(std::vector<std::string> wishes);

 private:
  std::set<std::string> taken_;
};

// The names that a reader class needs for itself, and that no member made for a field may have.
NameScope ClassScope(const Reader& reader);

}  // namespace orvik::codegen
