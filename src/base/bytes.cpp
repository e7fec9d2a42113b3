/*
 * Changed text is built as new strings, byte by byte, while Strip and Split only narrow views, so
 * their results point into the caller's bytes and last no longer than those do.
 */
#include "orvik/base/bytes.h"

#include <algorithm>

namespace orvik::base {
namespace {

char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsIdentifier(std::string_view text) {
  return !text.empty() && !IsDigit(text.front()) && std::ranges::all_of(text, IsNameByte);
}

std::string AsciiLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), ToLower);
  return result;
}

std::string AsciiUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), ToUpper);
  return result;
}

std::string Capitalize(std::string_view text) {
  std::string result(text);
  if (!result.empty()) result.front() = ToUpper(result.front());
  return result;
}

std::string_view Strip(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = text.find(separator);
    // Pushed before the end check, so that the last piece counts too: "a,,b" gives "a", "" and
    // "b", and "a," gives "a" and "". With no separator left, substr takes the whole rest.
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string ReplaceAll(std::string_view text, char byte, std::string_view replacement) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (c == byte) {
      // Only the input is scanned, so a replacement that itself holds the byte is not replaced
      // again.
      result += replacement;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace orvik::base
