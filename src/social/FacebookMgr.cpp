// The social manager; see FacebookMgr.h.
#include "social/FacebookMgr.h"

#include "engine/log.h"

FacebookMgr* FacebookMgr::GetInstance() {
  static FacebookMgr manager;
  return &manager;
}

void FacebookMgr::Login() { engine::log("FacebookMgr::Login"); }

void FacebookMgr::Logout() { engine::log("FacebookMgr::Logout"); }

bool FacebookMgr::IsLogin() const { return false; }

void FacebookMgr::OnGetResponse(int nEvent, const char* nParam) {
  engine::log("FacebookMgr::OnGetResponse %d [%s]", nEvent, nParam != nullptr ? nParam : "NULL");
  NotifyObserver(nEvent, nParam);
}
