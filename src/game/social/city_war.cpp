/*
 * Walks the city war tree, whose links are stored both ways: `node` holds the parent's key and
 * `attack` lists the children.
 */
#include "orvik/game/social/city_war.h"

#include "orvik/game/select.h"

namespace orvik::game::social {
namespace {

constexpr int kNoNode = 0;  // no row has this key, so finding it gives nothing

}  // namespace

// The root is the first row whose parent key is 0.
std::optional<Row> CityWarRoot(const Dataset& nodes) { return FindWhere(nodes, "node", kNoNode); }

std::optional<Row> CityWarParent(const Dataset& nodes, const Row& node) {
  return nodes.Find(node.Int("node"));
}

std::vector<Row> CityWarChildren(const Dataset& nodes, const Row& node) {
  std::vector<Row> children;
  for (const auto& entry : node.IntLists("attack", 1)) {
    // An entry begins with the child's key. Keys without a row are skipped, so the result can be
    // shorter than the list.
    if (const std::optional<Row> child = nodes.Find(entry[0])) children.push_back(*child);
  }
  return children;
}

}  // namespace orvik::game::social
