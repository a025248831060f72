// The social manager; see FacebookMgr.h.
#include "social/FacebookMgr.h"

#include "engine/log.h"
#include "social/FacebookInterface.h"

// Requests go straight down to the plug-in's static calls and return before any answer exists;
// answers come back up through OnGetResponse, which runs the inherited observer list before it
// returns to its caller.
FacebookMgr* FacebookMgr::GetInstance() {
  static FacebookMgr manager;
  return &manager;
}

void FacebookMgr::Login() {
  FacebookInterface::login(0, nullptr);
  engine::log("FacebookMgr::Login");
}

void FacebookMgr::Logout() {
  FacebookInterface::logout();
  engine::log("FacebookMgr::Logout");
}

bool FacebookMgr::IsLogin() const { return FacebookInterface::isLogin(); }

void FacebookMgr::OnGetResponse(int nEvent, const char* nParam) {
  engine::log("FacebookMgr::OnGetResponse %d [%s]", nEvent, nParam != nullptr ? nParam : "NULL");
  NotifyObserver(nEvent, nParam);
}
