// A list of observers in the order they were added (duplicates allowed); it owns none of them.
#pragma once

#include <vector>

#include "social/Observer.h"

class Subject {
 public:
  // Appends the observer.
  void AddObserver(Observer* observer);
  // Removes the first entry equal to `observer`; one not in the list changes nothing.
  void DelObserver(Observer* observer);
  // Calls OnNotify on every non-null entry, first added first; the list's end is read again after each call.
  void NotifyObserver(int nEvent, const char* nParam);

 private:
  std::vector<Observer*> observers_;
};
