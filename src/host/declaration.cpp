/*
 * Turns the text of a property or method declaration into its type, name and parameter types. Both
 * parsers go through ParseTypedName, which also gets the whole text so that an error in one
 * parameter can quote the full declaration.
 */
#include "orvik/host/declaration.h"

#include <algorithm>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"

namespace orvik::host {
namespace {

// A type, which may be dotted, then a name.
Declaration ParseTypedName(std::string_view piece, std::string_view whole) {
  piece = base::Strip(piece);
  // The type ends at the first space, so "string  assetPath" splits into "string" and, once
  // stripped, "assetPath".
  const std::string_view type(piece.begin(), std::ranges::find_if(piece, base::IsSpace));
  const std::string_view name = base::Strip(piece.substr(type.size()));
  if (!std::ranges::all_of(base::Split(type, '.'), base::IsIdentifier) ||
      !base::IsIdentifier(name)) {
    throw base::Error("bad declaration \"{}\": expected a type and a name, got \"{}\"", whole,
                      piece);
  }
  return {std::string(type), std::string(name)};
}

}  // namespace

Declaration ParseProperty(std::string_view text) { return ParseTypedName(text, text); }

Declaration ParseMethod(std::string_view text) {
  text = base::Strip(text);
  const size_t open = text.find('(');
  // An opening parenthesis and a final closing one put the size at open + 2 or more, so the
  // subtraction below cannot wrap.
  if (open == std::string_view::npos || !text.ends_with(')')) {
    throw base::Error("bad declaration \"{}\": expected parameters in parentheses", text);
  }
  Declaration method = ParseTypedName(text.substr(0, open), text);
  // For "bool Preload(string assetPath, bool immortal)", size 45 and open 12 leave the 31
  // characters between the parentheses.
  const std::string_view parameters = base::Strip(text.substr(open + 1, text.size() - open - 2));
  if (parameters.empty()) return method;
  for (const std::string_view parameter : base::Split(parameters, ',')) {
    // A parameter must have a name, but only its type is kept, in the order declared.
    method.parameter_types.push_back(ParseTypedName(parameter, text).type);
  }
  return method;
}

}  // namespace orvik::host
