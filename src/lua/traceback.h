#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvik/lua/context.h"

// Error texts as the stand-alone interpreter gives them, but with file names in full: the
// interpreter shortens a name of 60 bytes or more to "..." and its last 56 bytes.
namespace orvik::lua {

// Calls `function` as the stand-alone interpreter calls a script. An error comes out as ScriptError
// with the error value's text, or "(error object is a table value)" and the like, then a stack
// traceback; a value whose `__tostring` answers a string gives only that string.
void CallWithTraceback(const Value& function, const std::vector<Arg>& args);

// `message` with every shortened form of the name of `file` replaced by the name itself.
std::string NameInFull(Context context, std::string_view message, const std::string& file);

}  // namespace orvik::lua
