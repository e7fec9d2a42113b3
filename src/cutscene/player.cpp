#include "orvik/cutscene/player.h"

#include <cmath>
#include <set>
#include <utility>

#include "orvik/base/error.h"

namespace orvik::cutscene {

Player::Player(CutsceneSequence sequence, Stage& stage, const LineLookup& lines)
    : sequence_(WithSortedKeys(std::move(sequence))),
      lines_(LookUpLines(sequence_, lines)),
      stage_(stage),
      tree_(sequence_.root, stage),
      picture_(sequence_, tree_, stage),
      events_(sequence_, tree_, stage, lines_) {
  std::set<double> times;
  for (double time : picture_.Changes()) times.insert(time);
  for (double time : events_.Changes()) times.insert(time);
  changes_.assign(times.upper_bound(0), times.end());
  BeginRound();
}

void Player::Advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw base::Error("cannot advance a cutscene by {} seconds", seconds);
  }
  double left = seconds * sequence_.playback_rate;
  while (playing_ && left > 0) {
    const double goal = returning_ ? 0 : sequence_.duration;
    const double reached = returning_ ? time_ - left : time_ + left;
    if (returning_ ? reached > goal : reached < goal) {
      MoveTo(reached);
      return;
    }
    left -= std::abs(goal - time_);
    MoveTo(goal);
    EndLeg();
  }
}

void Player::Stop() {
  if (!std::exchange(playing_, false)) return;
  events_.Rewind();
  picture_.RemoveCover();
  stage_.Clear();
}

void Player::IdleAllActors() {
  if (playing_) picture_.IdleActors(time_);
}

void Player::BeginRound() {
  returning_ = false;
  next_change_ = 0;
  Show(0);
}

void Player::EndLeg() {
  events_.Rewind();
  picture_.EndIdling();
  if (sequence_.ping_pong && !returning_) {
    returning_ = true;
  } else if (sequence_.looping) {
    BeginRound();
  } else {
    Stop();
  }
}

void Player::MoveTo(double time) {
  if (!returning_) {
    for (; next_change_ < changes_.size() && changes_[next_change_] < time; ++next_change_) {
      Show(changes_[next_change_]);
    }
  }
  Show(time);
}

void Player::Show(double time) {
  time_ = time;
  stage_.SetTime(time);
  picture_.Show(time);
  if (!returning_) events_.RunUntil(time);
}

}  // namespace orvik::cutscene
