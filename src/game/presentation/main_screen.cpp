/*
 * Answers what the main screen shows: the state of an element in a kind of scene, the sorted
 * notices and the previews for a level.
 */
#include "orvik/game/presentation/main_screen.h"

#include "orvik/game/select.h"

namespace orvik::game::presentation {

std::optional<ElementState> ElementStateIn(const Dataset& scenes, int scene_kind,
                                           std::string_view element) {
  const std::optional<Row> scene = scenes.Find(scene_kind);
  if (!scene) return std::nullopt;
  // The element's name is itself the name of the column to read.
  const int flag = scene->Int(element);
  // Checked before the cast, which would accept other numbers and yield a state with no
  // enumerator.
  if (flag < 0 || flag > 2) scene->Fail(element, "expected 0, 1 or 2");
  return static_cast<ElementState>(flag);
}

std::vector<Row> NoticesInOrder(const Dataset& notices) { return SortedBy(notices, "number"); }

std::vector<Row> PreviewsAt(const Dataset& previews, int level) {
  return Reached(previews, "showlevel", level);
}

}  // namespace orvik::game::presentation
