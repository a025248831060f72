// The task popup tests' world: the running game world with a small "renwu.xml" in the save folder (searched first,
// then the generated levels and the sample assets), a bare map layer made the live map with a task button of the
// map's children by name, and the popup opened on it by its opener.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "AppWorld.h"
#include "PopupTestWorld.h"
#include "app/PropSystem.h"
#include "engine/action_interval.h"
#include "engine/armature.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frames.h"
#include "engine/widgets.h"
#include "popups/meta/MetaPopups.h"
#include "popups/meta/TaskLayer.h"
#include "scenes/LevelScene.h"
#include "scenes/PopupTags.h"

namespace tasktest {

// Task 1 pays three rewards (50 coins, 2 of in-level booster 1, 1 of pre-level booster 1), task 2 two, task 3 one
// and task 4 none; every goal is whole.
inline const char* kTable =
    "<key>task_1</key><dict><key>r_target</key><integer>20</integer><key>r_coin</key><integer>50</integer>"
    "<key>r_tool1</key><integer>2</integer><key>r_out_tool1</key><string>1</string></dict>"
    "<key>task_2</key><dict><key>r_target</key><integer>30</integer><key>r_coin</key><integer>10</integer>"
    "<key>r_lifetime</key><integer>1800</integer></dict>"
    "<key>task_3</key><dict><key>r_target</key><integer>40</integer><key>r_tool3</key><integer>1</integer></dict>"
    "<key>task_4</key><dict><key>r_target</key><integer>50</integer><key>r_coin</key><integer>0</integer></dict>"
    "<key>task_5</key><dict><key>r_target</key><integer>60</integer></dict>"
    "<key>task_6</key><dict><key>r_target</key><integer>70</integer></dict>"
    "<key>task_7</key><dict><key>r_target</key><integer>80</integer></dict>"
    "<key>task_8</key><dict><key>r_target</key><integer>90</integer><key>r_coin</key><integer>5</integer>"
    "<key>r_tool2</key><integer>1</integer></dict>";

class TaskWorld : public AppWorld {
 protected:
  void SetUp() override {
    AppWorld::SetUp();
    useTaskAssets();
    writeTable(kTable);
    store().setInt("maxlevel", 30);
    store().setBool("task_frist_tip", true);
  }

  static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
  static PropSystem& wallet() { return *PropSystem::getInstance(); }

  // The search path (the save folder, the generated levels, the sample assets), the manifest's armatures registered
  // anew and the sheets the popup takes frames from loaded: all the popup's assets, whatever a test took away.
  void useTaskAssets() const {
    popuptest::useAssets({save.path(), popuptest::folderOf("TOLVANE_GENERATED_ASSETS")});
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("plist/task2.plist");
  }

  // Puts in the save folder (searched first) the popup's layout with `from` replaced by `to` in its text (the
  // first time it occurs), or, with `from` null, `to` itself.
  void writeLayout(const char* from, const std::string& to) const {
    std::filesystem::create_directories(save.path() + "csb");
    std::string text = to;
    if (from != nullptr) {
      std::ifstream in(popuptest::folderOf("TOLVANE_ASSETS") + "/csb/task_layer.csb");
      std::ostringstream original;
      original << in.rdbuf();
      text = original.str();
      const std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, std::strlen(from), to);
    }
    save.write("csb/task_layer.csb", text);
  }
  // Takes the layout of writeLayout away again.
  void dropLayout() const { std::filesystem::remove(save.path() + "csb/task_layer.csb"); }

  // Writes "renwu.xml" with the root dictionary's inner text `entries`.
  void writeTable(const std::string& entries) const {
    save.write("renwu.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                                "</dict></plist>\n");
  }

  // A bare map layer in a new running scene, made the live map, with the task button's named children in their
  // full look (none when `withButton` is false).
  LevelScene* showMap(bool withButton = true) {
    engine::Scene* scene = showNewScene();
    taskButton = nullptr;
    auto* layer = new LevelScene();
    layer->engine::Layer::init();
    layer->autorelease();
    scene->addChild(layer);
    LevelScene::myLevelScene = layer;
    map = layer;
    if (withButton) {
      taskButton = engine::ui::Button::create();
      taskButton->setName("task_btn");
      layer->addChild(taskButton, 2);
      taskButton->runAction(engine::RepeatForever::create(engine::ScaleTo::create(1.0f, 1.1f)));
      for (const char* name : {"task_guang", "task_lizi", "level_xiangzi", "sp_jindutiao"}) addHidden(name, engine::Sprite::create());
      addHidden("m_task_jindu_btn", engine::Label::createWithTTF("", "fonts/MIKADO.TTF", 25));
      addHidden("sp_lodingbar", engine::ui::LoadingBar::create());
      addHidden("sp_yuansu", engine::Sprite::create());
      for (const char* name : {"task_guang", "task_lizi", "level_xiangzi"}) taskButton->getChildByName(name)->setVisible(true);
    }
    return layer;
  }

  // The task popup opened on the map as the map's task button opens it; null when none opened.
  TaskLayer* openPopup() {
    if (map == nullptr) showMap();
    if (!metapopups::openTasks(map)) return nullptr;
    return dynamic_cast<TaskLayer*>(map->getChildByTag(PopupTag::kTasks));
  }

  // Ends the game at once, as a kill would: the scene goes with every pending step, and the store and the
  // singletons are read anew from the save folder.
  void kill() {
    map = nullptr;
    taskButton = nullptr;
    LevelScene::myLevelScene = nullptr;
    showNewScene();
    play(1.0 / 48);
    LevelScene::rewarding = false;
    save.restart();
  }

  // The popup's child named `name` other than the layout's root (which is named as the chest's dim), or null.
  template <typename T = engine::Node>
  static T* child(const TaskLayer* popup, const char* name) {
    for (engine::Node* node : popup->getChildren()) {
      if (node != popup->rootNode && node->getName() == name) return dynamic_cast<T*>(node);
    }
    return nullptr;
  }
  // The picture of the icon of task `task` in the icon row.
  static std::string iconPicture(const TaskLayer* popup, int task) {
    const auto* icon =
        dynamic_cast<const engine::Sprite*>(popup->iconRow->getChildByName("Sprite_3" + std::to_string(task)));
    return icon != nullptr ? icon->pictureName() : "";
  }

  LevelScene* map = nullptr;
  engine::ui::Button* taskButton = nullptr;

 private:
  void addHidden(const char* name, engine::Node* node) {
    node->setName(name);
    node->setVisible(false);
    taskButton->addChild(node);
  }
};

}  // namespace tasktest
