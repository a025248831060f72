// The social manager: the screens' one link to the Facebook plug-in. Screens ask it to log in and out and whether
// a login is active, and register as observers of what the plug-in reports back. The plug-in itself is not
// reached yet: no login is ever active, and login and logout only log. Main thread only.
#pragma once

#include "social/Subject.h"

class FacebookMgr : public Subject {
 public:
  // The manager, created (with an empty observer list) on first use and kept until the process ends.
  static FacebookMgr* GetInstance();

  // Asks the plug-in for a login (for now it only logs "FacebookMgr::Login"); the answer would come as event 0.
  void Login();
  // Asks the plug-in for a logout (for now it only logs "FacebookMgr::Logout"); the answer would come as event 2.
  void Logout();
  // Whether a login is active; false while the plug-in is not reached.
  bool IsLogin() const;
  // A report of the plug-in: logged, then passed on unchanged to every observer.
  void OnGetResponse(int nEvent, const char* nParam);
};
