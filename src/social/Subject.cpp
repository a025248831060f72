// The observer list; see Subject.h.
#include "social/Subject.h"

#include <algorithm>

void Subject::AddObserver(Observer* observer) { observers_.push_back(observer); }

void Subject::DelObserver(Observer* observer) {
  const auto found = std::find(observers_.begin(), observers_.end(), observer);
  if (found != observers_.end()) observers_.erase(found);
}

void Subject::NotifyObserver(int nEvent, const char* nParam) {
  for (std::size_t i = 0; i < observers_.size(); ++i) {
    if (observers_[i] != nullptr) observers_[i]->OnNotify(nEvent, nParam);
  }
}
