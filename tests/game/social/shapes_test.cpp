#include "support/dataset_shapes.h"
#include "support/shipped.h"

namespace orvik::game::social {
namespace {

// Rows, first and last key, shared tables where the game counts them, and the rows that stand
// under several keys with the number of those keys. Elsewhere the shared tables follow from the
// values, which other tests hold.
constexpr test::DatasetShape kShapes[] = {
    {"guild", 10, 1, 10},
    {"guild_rank_privilege", 10, 1, 10},
    {"guild_salary", 30, 1, 30},
    {"guild_task_rew", 11, 1, 11},
    {"guild_translate", 6, 1, 6},
    {"guildBattle", 5, 1, 5},
    {"guild_citywar", 10, 2009, 2018, {}, 3, 6},  // the two outer nodes under each middle one
    {"guild_citywar_item", 5, 5200, 5204},
    {"guild_protect_dart", 8, 1, 8, 1, 1, 8},  // without fields, nothing else to share
    {"guild_protect_tree", 5, 1, 5},
    {"marry_type", 3, 1, 3},
    {"marry_ring", 3, 1, 3},
    {"marry_ringshow", 16, 1, 16},
    {"marry_parade", 2, 1, 2},
    {"marry_route", 12, 1, 12},
    {"marry_time", 15, 1, 15},
    {"marry_weddingmap", 3, 1, 3},
    {"lovers_angle", 9, 1, 9},
    {"lovers_avtive", 5, 1, 5},
    {"lovers_collection", 5, 1, 6},
    {"lovers_letter", 16, 1001, 2008},
    {"lovers_prize", 16, 1, 16},
    {"lovers_rank", 12, 1001, 2006},
    {"lovers_sign", 5, 1, 5, {}, 1, 5},
    {"girlBless", 3, 101, 201},
    {"girl_talk", 24, 1, 24},
    {"girl_ui_show", 7, 1, 7},
    {"girlitem_type", 7, 1, 7},
    {"flower", 8, 1, 8},
    {"redpackets", 19, 601, 100001},
    {"sworn", 14, 1, 602},
    {"player_callothers", 3, 1, 3},
    {"talkRemind", 16, 1, 16},
};

TEST(Shapes, EverySocialDatasetHasItsRowsAndItsSharing) { test::ExpectShapes("social", kShapes); }

}  // namespace
}  // namespace orvik::game::social
