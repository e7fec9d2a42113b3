#include "orvik/game/social/chat_reminder.h"

#include "orvik/dataset/schema.h"
#include "orvik/game/values.h"

namespace orvik::game::social {

std::string ReminderWord(const Row& reminder, const std::function<std::string(int)>& localize) {
  std::string word = reminder.Text("talkRemind");
  if (!word.starts_with(dataset::kLanguageLeadingTag)) return word;
  const std::optional<int> text_id = TextId(word);
  if (!text_id) reminder.Fail("talkRemind", "expected a text id of four to six digits");
  return localize(*text_id);
}

}  // namespace orvik::game::social
