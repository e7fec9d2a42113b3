#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Byte strings. Character classes are ASCII, whatever the locale; other bytes pass unchanged.
namespace orvik::base {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAlpha(char c) { return IsLower(c) || IsUpper(c); }
constexpr bool IsAlnum(char c) { return IsAlpha(c) || IsDigit(c); }
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsNameByte(char c) { return IsAlnum(c) || c == '_'; }

// FNV-1a: a cheap hash for short keys, such as names, where a strong one would cost more than it
// spares.
constexpr std::uint32_t ShortHash(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
  return hash;
}

// One of 2^bits places for `key`, by the top bits of its product with 2^64 over the golden ratio,
// which spreads keys that differ in any of their bits, as addresses do in their low ones.
constexpr size_t SlotOf(std::uint64_t key, int bits) {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15U) >> (64 - bits));
}

// A letter or "_", then letters, digits and "_". Key words count.
bool IsIdentifier(std::string_view text);

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

// Raises the first byte and leaves the rest.
std::string Capitalize(std::string_view text);

// Without white space at either end.
std::string_view Strip(std::string_view text);

// The pieces between separators, empty ones included; never an empty list.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, char byte, std::string_view replacement);

}  // namespace orvik::base
