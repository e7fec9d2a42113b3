#include <algorithm>

#include "fuzz.h"
#include "orvik/dataset/text_parser.h"
#include "orvik/dataset/text_writer.h"
#include "orvik/net/builder.h"

namespace orvik::fuzz {

// The input is a definition as table text, in which the digit 9 is made to name the definition
// itself. It builds a message that reads back, or gives an error.
void Check(const std::string& input) {
  // Each level of nesting multiplies the size of a perfectly sound message.
  if (input.size() > 256 || std::ranges::count(input, '{') > 4) return;
  const lua::State state;
  const auto definition = Accepted([&] { return dataset::ParseValue(state, input); });
  if (!definition || !definition->IsTable()) return;
  definition->RawSet(9, *definition);

  for (const net::Lists lists : {net::Lists::kEmpty, net::Lists::kOneElement}) {
    const auto message = Accepted([&] { return net::BuildMessage(*definition, lists); });
    if (!message) continue;
    const std::string text = dataset::WriteText(state, *message);
    ExpectSame(dataset::WriteText(state, dataset::ParseValue(state, text)), text);
  }
}

}  // namespace orvik::fuzz
