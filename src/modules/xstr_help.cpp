/*
 * Builds the text that `xstr:help` prints for an operation. A table holds the parts for the
 * ordinary operations, and one format string puts them together; `dir` and `help` are handled
 * apart because their call forms differ. The result mixes ASCII with GBK, so treat it as bytes and
 * not as UTF-8.
 */
#include "orvik/modules/xstr_help.h"

#include <array>

#include <fmt/core.h>

namespace orvik::modules {
namespace {

struct HelpEntry {
  std::string_view name;
  std::string_view parameters;
  std::string_view results;
  std::string_view description;  // the comment above the entry, in GBK
  // Pasted between the parentheses of the example call, so text arguments bring their own quotes.
  std::string_view example_arguments;
  // Written by hand and not computed, so it must follow when an operation changes: `center` shows
  // "*ab**" because the odd fill goes right.
  std::string_view example_output;
};

// Names must be spelled as OpenXstr registers them, `expendtabs` included, or the lookup misses. A
// new operation needs a row here and its name in kXstrOperations, since neither is derived from
// the other. A \x escape takes in all hex digits after it, so ASCII text such as "a" right after
// one needs a literal of its own.
constexpr auto kEntries = std::to_array<HelpEntry>({
    // 删除所有空格
    {"trim", "str", "string", "\xC9\xBE\xB3\xFD\xCB\xF9\xD3\xD0\xBF\xD5\xB8\xF1", R"(" a b ")",
     "ab"},
    // 首字母转为大写
    {"capitalize", "str", "string", "\xCA\xD7\xD7\xD6\xC4\xB8\xD7\xAA\xCE\xAA\xB4\xF3\xD0\xB4",
     R"("abc")", "Abc"},
    // 统计子串出现的次数
    {"count", "str, substr, from, to", "number",
     "\xCD\xB3\xBC\xC6\xD7\xD3\xB4\xAE\xB3\xF6\xCF\xD6\xB5\xC4\xB4\xCE\xCA\xFD", R"("banana", "a")",
     "3"},
    // 判断是否以子串开头
    {"startswith", "str, substr", "boolean",
     "\xC5\xD0\xB6\xCF\xCA\xC7\xB7\xF1\xD2\xD4\xD7\xD3\xB4\xAE\xBF\xAA\xCD\xB7",
     R"("name.txt", "name")", "true"},
    // 判断是否以子串结尾
    {"endswith", "str, substr", "boolean",
     "\xC5\xD0\xB6\xCF\xCA\xC7\xB7\xF1\xD2\xD4\xD7\xD3\xB4\xAE\xBD\xE1\xCE\xB2",
     R"("name.txt", "txt")", "true"},
    // 制表符替换为空格
    {"expendtabs", "str, n", "string",
     "\xD6\xC6\xB1\xED\xB7\xFB\xCC\xE6\xBB\xBB\xCE\xAA\xBF\xD5\xB8\xF1", R"("a\tb", 2)", "a  b"},
    // 是否全为字母或数字
    {"isalnum", "str", "boolean",
     "\xCA\xC7\xB7\xF1\xC8\xAB\xCE\xAA\xD7\xD6\xC4\xB8\xBB\xF2\xCA\xFD\xD7\xD6", R"("a1")", "true"},
    // 是否全为字母
    {"isalpha", "str", "boolean", "\xCA\xC7\xB7\xF1\xC8\xAB\xCE\xAA\xD7\xD6\xC4\xB8", R"("a1")",
     "false"},
    // 是否全为数字
    {"isdigit", "str", "boolean", "\xCA\xC7\xB7\xF1\xC8\xAB\xCE\xAA\xCA\xFD\xD7\xD6", R"("12")",
     "true"},
    // 是否全为小写字母
    {"islower", "str", "boolean",
     "\xCA\xC7\xB7\xF1\xC8\xAB\xCE\xAA\xD0\xA1\xD0\xB4\xD7\xD6\xC4\xB8", R"("abc")", "true"},
    // 是否全为大写字母
    {"isupper", "str", "boolean",
     "\xCA\xC7\xB7\xF1\xC8\xAB\xCE\xAA\xB4\xF3\xD0\xB4\xD7\xD6\xC4\xB8", R"("Abc")", "false"},
    // 在字符之间插入子串
    {"join", "str, substr", "string",
     "\xD4\xDA\xD7\xD6\xB7\xFB\xD6\xAE\xBC\xE4\xB2\xE5\xC8\xEB\xD7\xD3\xB4\xAE", R"("abc", "-")",
     "a-b-c"},
    // 转为小写
    {"lower", "str", "string", "\xD7\xAA\xCE\xAA\xD0\xA1\xD0\xB4", R"("AbC")", "abc"},
    // 转为大写
    {"upper", "str", "string", "\xD7\xAA\xCE\xAA\xB4\xF3\xD0\xB4", R"("AbC")", "ABC"},
    // 按子串分为三段
    {"partition", "str, substr", "string, string, string",
     "\xB0\xB4\xD7\xD3\xB4\xAE\xB7\xD6\xCE\xAA\xC8\xFD\xB6\xCE", R"("a=b", "=")", "a = b"},
    // 在左侧补零
    {"zfill", "str, n", "string", "\xD4\xDA\xD7\xF3\xB2\xE0\xB2\xB9\xC1\xE3", R"("7", 3)", "007"},
    // 在左侧填充到指定长度
    {"ljust", "str, n, ch", "string",
     "\xD4\xDA\xD7\xF3\xB2\xE0\xCC\xEE\xB3\xE4\xB5\xBD\xD6\xB8\xB6\xA8\xB3\xA4\xB6\xC8",
     R"("ab", 5, "*")", "***ab"},
    // 在右侧填充到指定长度
    {"rjust", "str, n, ch", "string",
     "\xD4\xDA\xD3\xD2\xB2\xE0\xCC\xEE\xB3\xE4\xB5\xBD\xD6\xB8\xB6\xA8\xB3\xA4\xB6\xC8",
     R"("ab", 5, "*")", "ab***"},
    // 在两侧填充到指定长度
    {"center", "str, n, ch", "string",
     "\xD4\xDA\xC1\xBD\xB2\xE0\xCC\xEE\xB3\xE4\xB5\xBD\xD6\xB8\xB6\xA8\xB3\xA4\xB6\xC8",
     R"("ab", 5, "*")", "*ab**"},
});

// 列出所有函数
constexpr std::string_view kDirDescription = "\xC1\xD0\xB3\xF6\xCB\xF9\xD3\xD0\xBA\xAF\xCA\xFD";
// 显示函数的帮助
constexpr std::string_view kHelpDescription =
    "\xCF\xD4\xCA\xBE\xBA\xAF\xCA\xFD\xB5\xC4\xB0\xEF\xD6\xFA";

}  // namespace

std::optional<std::string> XstrHelp(std::string_view operation) {
  // Built before the tests because the help on `help` shows it as its example output.
  const std::string dir = fmt::format("xstr.dir()\n  {}", kDirDescription);
  if (operation == "dir") return dir;
  if (operation == "help") {
    return fmt::format("xstr:help(fun_name)\n  {}\n  xstr:help(\"dir\") --> {}", kHelpDescription,
                       dir);
  }
  for (const HelpEntry& entry : kEntries) {
    // The match is exact, so "Trim" finds nothing.
    if (entry.name != operation) continue;
    // The numbered places let the name appear twice. The text for `trim` starts with
    // "xstr.trim(str) -> string | nil, message" and ends with the call and its result, "ab".
    return fmt::format("xstr.{0}({1}) -> {2} | nil, message\n  {3}\n  xstr.{0}({4}) --> {5}",
                       entry.name, entry.parameters, entry.results, entry.description,
                       entry.example_arguments, entry.example_output);
  }
  // Help turns this into a printed "nil".
  return std::nullopt;
}

}  // namespace orvik::modules
