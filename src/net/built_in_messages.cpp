/*
 * Holds a fixed table of messages, each with its topic, name, id and field definition, and turns
 * parts of it into Lua tables. BuiltInMessages exposes the rows as they are. NewStandInTopic picks
 * the rows of one topic and converts their definitions into the form that the message builder
 * reads: a `fields` text and, where there is one, a nested definition under key 0. The rows are
 * constexpr, while the Lua tables are made anew at each call.
 */
#include "orvik/net/built_in_messages.h"

#include <array>

namespace orvik::net {
namespace {

// Real and StandIn fill the same struct and differ only in the flag, which goes along with the
// number for whoever reads the rows.
constexpr BuiltInId Real(lua::Integer id) { return {.value = id, .stand_in = false}; }
constexpr BuiltInId StandIn(lua::Integer id) { return {.value = id, .stand_in = true}; }

// `fields` lists the names and then one type letter per name; `$` marks a list. There is room for
// a single nested definition, so the only digit that leads anywhere is 0. The pointer is kept, so
// `nested` must have static storage, as the constants below do.
constexpr StandInDefinition Def(std::string_view fields,
                                const StandInDefinition* nested = nullptr) {
  return {fields, nested};
}

// Compared byte for byte with the module name in NewStandInTopic, so the capital V matters.
constexpr std::string_view kValentine = "Net.MSG_Valentine";
constexpr std::string_view kAchievement = "Net.MSG_achievement";
constexpr std::string_view kAcupoint = "Net.MSG_acupoint";
constexpr std::string_view kArena = "Net.MSG_arena";
constexpr std::string_view kPet = "Net.MSG_pet";

constexpr StandInDefinition kItem = Def("itemId,count,ii");
constexpr StandInDefinition kProgress = Def("id,progress,rewardTaken,iit");
// Read by position: playerId L, name z, career i, level i, battlePower l. The builder starts these
// as "0", "", 0, 0 and "0".
constexpr StandInDefinition kPlayer = Def("playerId,name,career,level,battlePower,Lziil");
// The 0 pairs with `player`, so that field becomes a whole kPlayer table. kPlayer has to be
// declared first for its address to be taken.
constexpr StandInDefinition kRankEntry = Def("rank,score,player,ii0", &kPlayer);
constexpr StandInDefinition kFight = Def("time,won,rankChange,opponent,lti0", &kPlayer);
constexpr StandInDefinition kAcupointInfo = Def("acupointId,level,ii");
constexpr StandInDefinition kPetInfo = Def("uid,petId,name,level,fighting,$skillIds,Liziti");

// Names and letters must be equal in number, or the builder gives a message without fields, as it
// does for an empty text. Two fields may use the same nested definition: in "$allies,$enemies,00"
// both lists hold players. Rows of a topic need not stand together, but a name must be unique
// within its topic, since a later row would overwrite the earlier one's entry.
constexpr auto kMessages = std::to_array<BuiltInMessage>({
    {kValentine, "MSG_GS2U_InitValentineReward", StandIn(42871), Def("$takenIds,i")},
    {kValentine, "MSG_GS2U_InitValentineTaskInfo", StandIn(38434), Def("$tasks,0", &kProgress)},
    {kValentine, "MSG_GS2U_MyValentineRankInfo", StandIn(39115), Def("rank,score,ii")},
    {kValentine, "MSG_GS2U_PlayValentineVFX", StandIn(7753),
     Def("senderName,targetName,effectId,zzi")},
    {kValentine, "MSG_GS2U_RewardRechargeList", StandIn(12844), Def("$rewards,0", &kProgress)},
    {kValentine, "MSG_GS2U_ValentineCollectNum", StandIn(45695), Def("count,i")},
    {kValentine, "MSG_GS2U_ValentineEnd", StandIn(54485), Def("")},
    {kValentine, "MSG_GS2U_ValentineRankInfo", StandIn(37717),
     Def("rankType,$entries,i0", &kRankEntry)},
    {kValentine, "MSG_GS2U_ValentineRewardRechargeList", StandIn(21216),
     Def("recharged,$rewards,i0", &kProgress)},
    {kValentine, "MSG_GS2U_ValentineScore", StandIn(38415), Def("score,i")},
    {kValentine, "MSG_GS2U_ValentineTime", StandIn(8719), Def("beginTime,endTime,ll")},
    {kValentine, "MSG_GetValentineReward", Real(62635), Def("rewardType,rewardId,ii")},
    {kValentine, "MSG_U2GS_Confession", StandIn(36434), Def("targetId,letterId,text,Liz")},
    {kValentine, "MSG_U2GS_Promiss", StandIn(10453), Def("targetId,accepted,Lt")},
    {kValentine, "MSG_U2GS_RequestMyValentineRank", StandIn(28468), Def("rankType,i")},
    {kValentine, "MSG_U2GS_RequestRewardRecharge", StandIn(19979), Def("rewardId,i")},
    {kValentine, "MSG_U2GS_RequestRewardRechargeList", StandIn(9727), Def("")},
    {kValentine, "MSG_U2GS_RequestValentineCollectNum", StandIn(57260), Def("")},
    {kValentine, "MSG_U2GS_RequestValentineRankInfo", StandIn(37481), Def("rankType,i")},
    {kValentine, "MSG_U2GS_ValentineChat", StandIn(4052), Def("targetId,text,Lz")},
    {kValentine, "MSG_U2GS_ValentineUseScoreItem", StandIn(15488), Def("targetId,item,L0", &kItem)},

    {kAchievement, "MSG_GS2U_AchievementFinish", StandIn(4249), Def("achievementId,i")},
    {kAchievement, "MSG_GS2U_AchievementInfo", Real(24225), Def("$achievements,0", &kProgress)},
    {kAchievement, "MSG_GS2U_GetAchievementReward", StandIn(26996),
     Def("achievementId,$items,i0", &kItem)},
    {kAchievement, "MSG_GS2U_GetGrowupAchStarRewardSuccess", StandIn(39374),
     Def("rewardId,$items,i0", &kItem)},
    {kAchievement, "MSG_GS2U_GrowupAchInfo", StandIn(38821),
     Def("stars,$takenIds,$achievements,ii0", &kProgress)},
    {kAchievement, "MSG_U2GS_AchievementInfo", Real(4487), Def("")},
    {kAchievement, "MSG_U2GS_GetAchievementReward", StandIn(5054), Def("achievementId,i")},
    {kAchievement, "MSG_U2GS_GetGrowupAchStarReward", StandIn(63109), Def("rewardId,i")},
    {kAchievement, "MSG_U2GS_GrowupAchInfo", StandIn(39207), Def("")},

    {kAcupoint, "MSG_GS2U_AcupointInfoList", Real(529), Def("$acupoints,0", &kAcupointInfo)},
    {kAcupoint, "MSG_GS2U_UpAcupointInfoSuccess", Real(46761), Def("acupoint,0", &kAcupointInfo)},
    {kAcupoint, "MSG_U2GS_AcupointInfo", Real(50121), Def("")},
    {kAcupoint, "MSG_U2GS_UpAcupointInfo", Real(40604), Def("acupointId,i")},

    {kArena, "MSG_GS2U_BattleTargetList", StandIn(42119), Def("myRank,$targets,i0", &kRankEntry)},
    {kArena, "MSG_GS2U_ChallengeBegin", StandIn(42328), Def("target,endTime,0l", &kPlayer)},
    {kArena, "MSG_GS2U_ChallengeFinish", StandIn(15630), Def("won,newRank,$items,ti0", &kItem)},
    {kArena, "MSG_GS2U_DefenseSkillList", StandIn(63092), Def("$skillIds,i")},
    {kArena, "MSG_GS2U_GetDuanRewardSuccess", Real(51292), Def("duanId,$items,i0", &kItem)},
    {kArena, "MSG_GS2U_GetTopRewardSuccess", StandIn(9113), Def("rewardId,$items,i0", &kItem)},
    {kArena, "MSG_GS2U_JJC4v4BattleHp", StandIn(38057), Def("playerId,hp,maxHp,Lll")},
    {kArena, "MSG_GS2U_JJC4v4MatchSuccess", Real(65165), Def("$allies,$enemies,00", &kPlayer)},
    {kArena, "MSG_GS2U_JJC4v4OverIsWin", StandIn(55188), Def("won,t")},
    {kArena, "MSG_GS2U_JJC4v4PlayeAdd", StandIn(4873), Def("side,player,i0", &kPlayer)},
    {kArena, "MSG_GS2U_JJC4v4PlayeRemove", StandIn(28821), Def("playerId,L")},
    {kArena, "MSG_GS2U_RecordList", StandIn(37113), Def("$records,0", &kFight)},
    {kArena, "MSG_GS2U_RequestChallengeResult", StandIn(6944), Def("result,i")},
    {kArena, "MSG_GS2U_RewardValue", StandIn(16772), Def("value,i")},
    {kArena, "MSG_GS2U_TopThree", Real(361), Def("$entries,0", &kRankEntry)},
    {kArena, "MSG_U2GS_ChallengeBegin", StandIn(5578), Def("")},
    {kArena, "MSG_U2GS_ChallengeTarget", StandIn(28405), Def("targetId,targetRank,Li")},
    {kArena, "MSG_U2GS_GetDuanReward", Real(45209), Def("duanId,i")},
    {kArena, "MSG_U2GS_GetTopReward", StandIn(29419), Def("rewardId,i")},
    {kArena, "MSG_U2GS_JJC4v4LockBattle", StandIn(6632), Def("locked,t")},
    {kArena, "MSG_U2GS_JJC4v4Matching", StandIn(3457), Def("cancel,t")},
    {kArena, "MSG_U2GS_RefreshTarget", StandIn(15070), Def("")},

    {kPet, "MSG_GS2U_PetInfoList", StandIn(34255), Def("$pets,0", &kPetInfo)},
});

// Follows the `nested` pointers until a null one. MSG_GS2U_RecordList gives three levels: its own
// fields, kFight under key 0, and kPlayer under key 0 of that.
lua::Value NewDefinition(lua::Context context, const StandInDefinition& source) {
  lua::Value definition = context.NewRecord({{"fields", source.fields}});
  // Key 0 is what the builder reads for the type digit '0'.
  if (source.nested != nullptr) definition.RawSet(0, NewDefinition(context, *source.nested));
  return definition;
}

}  // namespace

std::span<const BuiltInMessage> BuiltInMessages() { return kMessages; }

// A module name without rows gives an empty table, not nil, so a script that requires it can still
// index the result.
lua::Value NewStandInTopic(lua::Context context, std::string_view module) {
  lua::Value topic = context.NewTable();
  for (const BuiltInMessage& message : kMessages) {
    if (message.topic != module) continue;
    // Keyed by message name. Only the definition goes in; the id stays behind in kMessages.
    topic.RawSet(message.name,
                 context.NewRecord({{"def", NewDefinition(context, message.definition)}}));
  }
  return topic;
}

}  // namespace orvik::net
