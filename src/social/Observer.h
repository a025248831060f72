// What a screen implements to hear the social manager's notifications (login results, logouts, the cloud copy).
#pragma once

class Observer {
 public:
  // Event numbers the social manager passes on.
  static constexpr int fbEventLogin = 0;  // the text begins with "success" and the user id on success
  static constexpr int fbEventLogout = 2;
  static constexpr int cloudDataFirst = 10086;  // the cloud copy as JSON; the first-link reward is due
  static constexpr int cloudDataAgain = 10087;  // the cloud copy as JSON alone

  // A report of the social manager: the event number and its text (null when none; valid only during the call).
  virtual void OnNotify(int nEvent, const char* nParam) = 0;

 protected:
  ~Observer() = default;
};
