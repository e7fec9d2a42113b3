#pragma once

#include <functional>
#include <string>

#include "orvik/lua/context.h"

namespace orvik::dataset {

// `path` leads to the entry's table. An answer of false or nil stops the walk.
using Visit = std::function<lua::Value(const lua::Value& key, const lua::Value& value,
                                       const std::string& path)>;

// Every callback is optional. The first three get numbers and strings, by the kind of their key.
struct Visitor {
  bool recursive = false;
  Visit whole_key;  // without it the list part is skipped, tables and all
  Visit fraction_key;
  Visit string_key;
  Visit other;
};

// Visits the list part, the other number keys, the string keys, and last the tables under string
// keys. Answers the last callback's answer, or true. Throws on a cycle and on absurd depth.
lua::Value Walk(const lua::Value& table, const Visitor& visitor, const std::string& path = {});

// Prints "path[1] = value" or "path.key = value" for everything it meets.
Visitor PrintingVisitor(lua::Context context);

// Prints as PrintingVisitor, but booleans and objects only under string keys.
void PrintDataset(const lua::Value& table, const std::string& path = {});

}  // namespace orvik::dataset
