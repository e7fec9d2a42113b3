/*
 * Computes the hash that a dataset's schema is known by and the text masks of its rows. Both rest
 * on BeforeInMask, so a change to that order changes hashes and masks alike.
 */
#include "orvik/dataset/schema.h"

#include <algorithm>
#include <utility>

#include "orvik/base/bytes.h"

namespace orvik::dataset {

std::int32_t HashString(std::string_view text) {
  constexpr std::int64_t kModulus = 2147483647;
  std::int64_t hash = 0;
  for (const unsigned char byte : text) {
    hash = (hash + std::int64_t{byte} * 193951) % kModulus;
    // The remainder is below 2^31 and the factor below 2^19, so the product stays under 2^50 and
    // cannot overflow.
    hash = hash * 399283 % kModulus;
  }
  return static_cast<std::int32_t>(hash);
}

bool BeforeInMask(std::string_view left, std::string_view right) {
  return std::pair(base::AsciiLower(left), left) < std::pair(base::AsciiLower(right), right);
}

std::int32_t SchemaHash(std::vector<SchemaField> fields) {
  std::ranges::sort(fields, [](const SchemaField& left, const SchemaField& right) {
    // Fields that hold no table come first.
    return left.is_table != right.is_table ? right.is_table : BeforeInMask(left.name, right.name);
  });
  std::string names;
  for (const SchemaField& field : fields) names += field.name;
  return HashString(names);
}

std::string EncodeMask(const std::vector<bool>& given) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr size_t kBitsPerCharacter = 6;
  std::string mask;
  for (size_t first = 0; first < given.size(); first += kBitsPerCharacter) {
    size_t bits = 0;
    for (size_t bit = 0; bit < kBitsPerCharacter && first + bit < given.size(); ++bit) {
      // The first field takes the lowest bit: {true, false, true} gives 1 + 4 = 5, written as 'F'.
      if (given[first + bit]) bits |= size_t{1} << bit;
    }
    mask += kAlphabet[bits];
  }
  return mask;
}

}  // namespace orvik::dataset
