#pragma once

#include <functional>
#include <string>
#include <vector>

#include "orvik/host/declaration.h"
#include "orvik/lua/call.h"

namespace orvik::host {

// A class that the host can bind. Each has one object at most.
struct HostClass {
  // A static property. Without a getter it holds the class's object.
  struct Property {
    Declaration declaration;
    std::function<lua::Value(lua::Context)> get;
  };

  // A method of the object, which is argument 1. The binder has checked the arguments' types.
  struct Method {
    Declaration declaration;
    lua::Function body;
  };

  std::string full_name;
  std::string assembly;
  std::vector<Property> properties;
  std::vector<Method> methods;
};

// Sets the global `LuaTinker`, through which scripts bind those members of `classes` that they
// declare. A declaration that matches no member is an error.
void InstallClassBinder(lua::Context context, std::vector<HostClass> classes);

// Puts a class with all of its members at its dotted global, as a host does for its own services.
void ExposeClass(lua::Context context, const HostClass& host_class);

}  // namespace orvik::host
