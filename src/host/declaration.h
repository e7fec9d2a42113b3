#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik::host {

// A member of a host class, as scripts declare it to the class binder.
struct Declaration {
  std::string type;  // of the property, or of the method's result
  std::string name;
  std::vector<std::string> parameter_types;
  bool operator==(const Declaration&) const = default;
};

// "bool isEditor". Throws for any other form.
Declaration ParseProperty(std::string_view text);

// "bool Preload( string assetPath, bool immortal )". Throws for any other form.
Declaration ParseMethod(std::string_view text);

}  // namespace orvik::host
