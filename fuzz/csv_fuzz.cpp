#include "fuzz.h"
#include "orvik/base/csv.h"

namespace orvik::fuzz {

// Any bytes survive being a field, and a line's fields survive being written again.
void Check(const std::string& input) {
  const std::string field = base::CsvField(input);
  ExpectSame(field.substr(0, field.find_first_of("\r\n")), field);
  ExpectSame(base::ParseCsvLine("a," + field + ",b").value().at(1), input);

  const auto join = [](const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& text : fields) line += (line.empty() ? "" : ",") + base::CsvField(text);
    return line;
  };
  if (const auto fields = base::ParseCsvLine(input)) {
    ExpectSame(join(base::ParseCsvLine(join(*fields)).value()), join(*fields));
  }
}

}  // namespace orvik::fuzz
