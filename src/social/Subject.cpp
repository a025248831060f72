// The observer list; see Subject.h.
#include "social/Subject.h"

#include <algorithm>

// Keeps the observers by position in a vector, so that a round can walk it by index while
// callbacks add or remove entries. With no round running a removal erases at once; otherwise it
// only blanks the place, and the outermost NotifyObserver closes the gaps as it ends.
void Subject::AddObserver(Observer* observer) {
  if (observer != nullptr) observers_.push_back(observer);
}

void Subject::DelObserver(Observer* observer) {
  if (observer == nullptr) return;
  const auto found = std::find(observers_.begin(), observers_.end(), observer);
  if (found == observers_.end()) return;
  if (rounds_ == 0) {
    observers_.erase(found);
  } else {
    *found = nullptr;
    removedDuringRound_ = true;
  }
}

void Subject::DelObserverAll(Observer* observer) {
  if (observer == nullptr) return;
  if (rounds_ == 0) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
    return;
  }
  for (Observer*& entry : observers_) {
    if (entry != observer) continue;
    entry = nullptr;
    removedDuringRound_ = true;
  }
}

void Subject::NotifyObserver(int nEvent, const char* nParam) {
  // An index, unlike an iterator, survives the reallocation an AddObserver in a callback may
  // cause. With two observers, one of which adds a third, `end` stays 2.
  const std::size_t end = observers_.size();
  ++rounds_;
  for (std::size_t i = 0; i < end; ++i) {
    // Read again each time: an earlier observer may have removed this one.
    Observer* observer = observers_[i];
    if (observer != nullptr) observer->OnNotify(nEvent, nParam);
  }
  --rounds_;
  // A nested round leaves rounds_ at 1 or more here, so the outer loop's indexes still fit.
  if (rounds_ == 0) compact();
}

std::size_t Subject::ObserverCount(const Observer* observer) const {
  if (observer == nullptr) {
    return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(),
                                                  [](const Observer* entry) { return entry != nullptr; }));
  }
  return static_cast<std::size_t>(std::count(observers_.begin(), observers_.end(), observer));
}

void Subject::compact() {
  if (!removedDuringRound_) return;
  removedDuringRound_ = false;
  observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr), observers_.end());
}
