#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::codegen {

using Texts = std::map<std::string_view, std::string>;

struct Bindings {
  Texts texts;
  std::map<std::string_view, bool> flags;
  std::map<std::string_view, std::vector<Texts>> lists;
};

// Fills in a template, whose opening line break is dropped. `${name}` stands for a text, and a line
// that begins with "%" steers the lines up to its `%end`:
//
//   %if name    keeps them when the flag is set or the list has items, else those after `%else`
//   %for name   repeats them for each item of the list, whose texts are then known too
//
// Throws for a name that is not bound and for a block that is not closed.
std::string Render(std::string_view text, const Bindings& bindings);

}  // namespace orvik::codegen
