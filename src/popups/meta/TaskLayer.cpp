// The task popup; see TaskLayer.h. The tutorial is in TaskLayer_Tutorial.cpp, the task chest in
// TaskLayer_Chest.cpp, the final chest in TaskLayer_Final.cpp.
#include "popups/meta/TaskLayer.h"

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

TaskLayer* TaskLayer::create() {
  auto* popup = new TaskLayer();
  if (popup->init()) {
    popup->autorelease();
    return popup;
  }
  delete popup;
  return nullptr;
}

TaskLayer::~TaskLayer() = default;

bool TaskLayer::init() {
  if (!BaseLayer::init()) return false;
  winSize = engine::Director::instance().getVisibleSize();
  initUi();
  observeVideo([this](engine::Ref* sender) { getReward(sender); });
  return true;
}

// Loads the layout and finds its widgets.
void TaskLayer::initUi() {
  if (!loadLayout("csb/task_layer.csb", Fit::PopIn)) return;
  taskPanel = rootNode->getChildByName("taskbg");
  if (taskPanel == nullptr) return;
  iconRow = taskPanel->getChildByName("lianzi");
  progressPanel = taskPanel->getChildByName("jingdutia");
  closeButton = dynamic_cast<engine::ui::Button*>(taskPanel->getChildByName("Button_x"));
  playButton = dynamic_cast<engine::ui::Button*>(taskPanel->getChildByName("Button_ok"));
  if (progressPanel != nullptr) {
    progressBar = dynamic_cast<engine::ui::LoadingBar*>(progressPanel->getChildByName("LoadingBar"));
    progressText = dynamic_cast<engine::ui::Text*>(progressPanel->getChildByName("Text_6"));
    taskIcon = dynamic_cast<engine::Sprite*>(progressPanel->getChildByName("mubiao"));
    previewButton = dynamic_cast<engine::ui::Button*>(progressPanel->getChildByName("Button_get"));
  }
}

void TaskLayer::close() {}
void TaskLayer::addTouchListen2() {}
