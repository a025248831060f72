// The exit confirmation of an event run; see CarnivalExitLayer.h. It borrows the settings popup's quit layout and
// dresses it as the event's: the heart gives way to a ticket.
#include "carnival/CarnivalExitLayer.h"

#include "carnival/Carnival.h"
#include "carnival/CarnivalRules.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/kvstore.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "popups/meta/QuitLayout.h"
#include "scenes/JumpScene.h"
#include "scenes/LevelScene.h"

namespace {


constexpr const char* kTicketPicture = "jiannianhua/tuichu/menpiao.png";
constexpr const char* kTicketMark = "jiannianhua/tuichu/111.png";
constexpr float kMarkX = 150;  // points, inside the ticket
constexpr float kMarkY = 40;
constexpr float kTicketStartScale = 0.1f;

}  // namespace

CarnivalExitLayer* CarnivalExitLayer::create() { return engine::createWith<CarnivalExitLayer>(); }

bool CarnivalExitLayer::init() { return BaseLayer::init() && initUi(); }

bool CarnivalExitLayer::initUi() {
  if (!loadLayout(quitlayout::kFile, Fit::Scaled)) return false;
  board = rootNode->getChildByName(quitlayout::kPanel);
  if (board == nullptr) {
    engine::log("CarnivalExitLayer: the layout \"%s\" has no \"%s\"", quitlayout::kFile, quitlayout::kPanel);
    return false;
  }
  rootNode->setLocalZOrder(quitlayout::kZ);
  playRange(quitlayout::kOpenFrom, quitlayout::kOpenTo);
  onTap(board->getChildByName<engine::ui::Widget>("Button_1"), Feedback::Plain, [this] { stay(); });
  onTap(board->getChildByName<engine::ui::Widget>("Button_2"), Feedback::Plain, [this] { leave(); });
  decorate();
  return true;
}

void CarnivalExitLayer::decorate() {
  engine::Node* heart = board->getChildByName("ArmatureNode_1");
  if (heart != nullptr) heart->setVisible(false);
  ticket = engine::Sprite::create(kTicketPicture);
  if (ticket != nullptr) {
    if (heart != nullptr) ticket->setPosition(heart->getPosition());
    board->addChild(ticket);
    if (engine::Sprite* mark = engine::Sprite::create(kTicketMark)) {
      mark->setPosition(kMarkX, kMarkY);
      ticket->addChild(mark);
    }
    ticket->setScale(kTicketStartScale);
    ticket->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.1f, 0.9f),
                                               engine::ScaleTo::create(0.1f, 1.0f)));
  }
  if (engine::Node* glow = board->getChildByName("guang")) {
    glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(quitlayout::kGlowTurn, 360)));
  }
}

void CarnivalExitLayer::stay() {
  if (!settle()) return;
  board = nullptr;
  ticket = nullptr;
  // The hide removes only the layout; the popup, with its dim and its swallowing listener, goes right after it.
  const float hiding = hideLayout(quitlayout::kHideDelay);
  runAction(engine::Sequence::create(engine::DelayTime::create(hiding), engine::RemoveSelf::create()));
}

void CarnivalExitLayer::leave() {
  if (!settle()) return;
  // The event map under the popup starts nothing more, whatever answer comes to a video it asked for.
  if (auto* map = dynamic_cast<Carnival*>(getParent())) map->markLeaving();
  close();
}

void CarnivalExitLayer::close() {
  engine::KeyValueStore::instance().setInt(carnivalrules::kLevelKey, carnivalrules::kFirstLevel);
  // The level map's initialiser ends the event mode (Carnival::m_isPlay, m_playNext, GameScene::g_sceneType).
  JumpScene::leaveTo(&LevelScene::createScene);
}
