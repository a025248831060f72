// The event's locked notice and its invitation; see CarnivalUnlock.h.
#include "carnival/CarnivalUnlock.h"

#include "app/MyUtils.h"
#include "carnival/Carnival.h"
#include "engine/director.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/widgets.h"
#include "scenes/JumpScene.h"

namespace {

constexpr const char* kPanelPicture = "jiannianhua/guanbi.png";
constexpr float kPanelRise = 50;  // points above the window's centre
// The buttons' node names, for finding them on the screen.
constexpr const char* kCloseName = "unlock_close";
constexpr const char* kClaimName = "unlock_claim";
constexpr const char* kCloseFrame = "play/close.png";  // a frame of "plist/play.plist"
constexpr float kCloseX = 620;                         // points, inside the panel
constexpr float kCloseY = 620;
constexpr const char* kClaimPicture = "jiannianhua/claim22.png";
constexpr const char* kLockedPicture = "jiannianhua/zi.png";
constexpr float kFooterX = 360;  // points, inside the panel: the claim button or the locked notice
constexpr float kFooterY = -70;

}  // namespace

CarnivalUnlock* CarnivalUnlock::create() { return engine::createWith<CarnivalUnlock>(); }

bool CarnivalUnlock::init() { return BaseLayer::init(); }

void CarnivalUnlock::initUi(int mode) {
  panel = engine::Sprite::create(kPanelPicture);
  // Without its picture (logged by the sprite) the panel stands empty, so that its close button is still there.
  if (panel == nullptr) panel = engine::Sprite::create();
  const engine::Size window = engine::Director::instance().getVisibleSize();
  panel->setPosition(window.width / 2, window.height / 2 + kPanelRise);
  addChild(panel);
  MyUtils::popLayer(panel);

  engine::ui::Button* close = engine::ui::Button::create(kCloseFrame);
  close->setName(kCloseName);
  close->setPosition(kCloseX, kCloseY);
  panel->addChild(close);
  onTap(close, Feedback::Popup, [this] { dismiss(); });

  if (mode == kInvitation) {
    panel->setTexture(kPanelPicture);
    engine::ui::Button* claimButton = engine::ui::Button::create(kClaimPicture);
    claimButton->setName(kClaimName);
    claimButton->setPosition(kFooterX, kFooterY);
    panel->addChild(claimButton);
    onTap(claimButton, Feedback::Popup, [this] { claim(); });
    return;
  }
  if (engine::Sprite* notice = engine::Sprite::create(kLockedPicture)) {
    notice->setPosition(kFooterX, kFooterY);
    panel->addChild(notice);
  }
}

void CarnivalUnlock::dismiss() {
  if (!settle()) return;
  removeFromParent();
}

void CarnivalUnlock::claim() {
  if (!settle()) return;
  // A new run: its first loss may be retried for free again.
  Carnival::m_isfree = false;
  JumpScene::leaveTo(&Carnival::createScene);
}
