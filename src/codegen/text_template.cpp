#include "orvik/codegen/text_template.h"

#include <span>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"

namespace orvik::codegen {
namespace {

using Lines = std::span<const std::string_view>;

constexpr std::string_view kIf = "%if ";
constexpr std::string_view kFor = "%for ";

bool OpensBlock(std::string_view line) { return line.starts_with(kIf) || line.starts_with(kFor); }

struct Block {
  Lines body;
  Lines otherwise;
  size_t size;  // from the opening line to `%end`
};

// The block that the first of `lines` opens.
Block CutBlock(Lines lines) {
  size_t else_line = 0;
  int depth = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (OpensBlock(lines[i])) ++depth;
    if (lines[i] == "%else" && depth == 1) else_line = i;
    if (lines[i] != "%end" || --depth > 0) continue;
    if (else_line == 0) return {lines.first(i).subspan(1), {}, i + 1};
    return {lines.first(else_line).subspan(1), lines.first(i).subspan(else_line + 1), i + 1};
  }
  throw base::Error("template: \"{}\" has no %end", lines.front());
}

template <typename Bound>
const Bound& Find(const std::map<std::string_view, Bound>& bound, std::string_view name) {
  const auto found = bound.find(name);
  if (found == bound.end()) throw base::Error("template: \"{}\" is not bound", name);
  return found->second;
}

class Renderer {
 public:
  explicit Renderer(const Bindings& bindings) : bindings_(bindings) {}

  std::string Run(Lines lines) && {
    WriteLines(lines, {});
    return std::move(output_);
  }

 private:
  void WriteLines(Lines lines, const Texts& item) {
    while (!lines.empty()) {
      const std::string_view line = lines.front();
      if (!OpensBlock(line)) {
        WriteLine(line, item);
        lines = lines.subspan(1);
        continue;
      }
      const Block block = CutBlock(lines);
      if (line.starts_with(kIf)) {
        WriteLines(Holds(line.substr(kIf.size())) ? block.body : block.otherwise, item);
      } else {
        for (const Texts& each : Find(bindings_.lists, line.substr(kFor.size()))) {
          WriteLines(block.body, each);
        }
      }
      lines = lines.subspan(block.size);
    }
  }

  void WriteLine(std::string_view rest, const Texts& item) {
    for (size_t open = 0; (open = rest.find("${")) != std::string_view::npos;) {
      const size_t close = rest.find('}', open);
      if (close == std::string_view::npos) throw base::Error("template: \"{}\" has no }}", rest);
      const std::string_view name = rest.substr(open + 2, close - open - 2);
      output_.append(rest, 0, open)
          .append(Find(item.contains(name) ? item : bindings_.texts, name));
      rest.remove_prefix(close + 1);
    }
    output_.append(rest).push_back('\n');
  }

  bool Holds(std::string_view name) const {
    const auto list = bindings_.lists.find(name);
    return list != bindings_.lists.end() ? !list->second.empty() : Find(bindings_.flags, name);
  }

  const Bindings& bindings_;
  std::string output_;
};

}  // namespace

std::string Render(std::string_view text, const Bindings& bindings) {
  if (text.starts_with('\n')) text.remove_prefix(1);
  if (text.ends_with('\n')) text.remove_suffix(1);
  return Renderer(bindings).Run(base::Split(text, '\n'));
}

}  // namespace orvik::codegen
