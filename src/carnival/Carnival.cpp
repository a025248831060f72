// The event map scene; see Carnival.h. (The scene's steps are still to be built: the layer only shows its layout.)
#include "carnival/Carnival.h"

#include "scenes/SceneFactory.h"

int Carnival::g_curLevel = 1;
bool Carnival::m_isPlay = false;
bool Carnival::m_playNext = false;
bool Carnival::m_isfree = false;

engine::Scene* Carnival::createScene() { return scenes::sceneWith<Carnival>("Carnival"); }

Carnival::~Carnival() = default;

bool Carnival::init() {
  if (!Layer::init()) return false;
  loadLayout();
  return true;
}

void Carnival::initData() {}
void Carnival::initUi() {}
void Carnival::initTop() {}
void Carnival::initBtn() {}
void Carnival::hasVideo(int) {}
void Carnival::jump() {}
void Carnival::close() {}
void Carnival::updataCoin(float) {}
void Carnival::videoResult() {}
