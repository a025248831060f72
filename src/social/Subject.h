// A list of observers in the order they were added (duplicates allowed); it owns none of them.
//
// A notification round may change the list: an observer removed during it is not called afterwards in it, and
// one added during it is first called in the next round (the round ends where the list ended when it began, so
// an observer that adds another each time cannot keep a round going for ever).
#pragma once

#include <cstddef>
#include <vector>

#include "social/Observer.h"

class Subject {
 public:
  // Appends the observer (a null one is not kept: there is nothing to call).
  void AddObserver(Observer* observer);
  // Removes the first entry equal to `observer` (during a notification it is blanked, and dropped once the
  // notification is over); one not in the list changes nothing.
  void DelObserver(Observer* observer);
  // Removes every entry equal to `observer`: what an observer's destructor calls, so that it leaves none behind.
  void DelObserverAll(Observer* observer);
  // Calls OnNotify on every non-null entry, first added first.
  void NotifyObserver(int nEvent, const char* nParam);
  // How many entries equal `observer` (null: how many entries the list holds).
  std::size_t ObserverCount(const Observer* observer = nullptr) const;

 private:
  // Drops the entries removed during the rounds, once no round runs.
  void compact();

  // Entries removed during a round stay as null until the outermost round ends, so that its places keep.
  std::vector<Observer*> observers_;
  int rounds_ = 0;  // notification rounds running (a notification may start another)
  bool removedDuringRound_ = false;
};
