// The social manager: the screens' one link to the Facebook plug-in. Screens ask it to log in and out and whether
// a login is active, and register as observers of what the plug-in reports back (through its native callback,
// social/FacebookCallback.h). The login state lives in the plug-in and is asked for each time. Main thread only.
#pragma once

#include "engine/ref.h"
#include "social/Subject.h"

class FacebookMgr : public Subject, public engine::Ref {
 public:
  // The manager, created (with an empty observer list) on first use and kept until the process ends.
  static FacebookMgr* GetInstance();

  // Asks the plug-in for a login and logs "FacebookMgr::Login"; the answer comes later as event 0.
  void Login();
  // Asks the plug-in for a logout and logs "FacebookMgr::Logout"; the answer comes later as event 2.
  void Logout();
  // Whether a login is active, asked of the plug-in each time (false when it cannot answer).
  bool IsLogin() const;
  // A report of the plug-in: logged, then passed on unchanged to every observer.
  void OnGetResponse(int nEvent, const char* nParam);
};
