// The account link dialog's life: its set-up (the veil, the layout with its animation and hidden close button, the
// cloud request, the touch block), the answers it hears from the social manager, and its way out. The merge of
// the copy is in FBLoginLink_Sync.cpp, the first-link reward in FBLoginLink_Reward.cpp.
#include "social/FBLoginLink.h"

#include "app/MyUtils.h"
#include "app/SDKUtil.h"
#include "app/SpinAnimation.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "social/FacebookMgr.h"

namespace {

constexpr engine::Color4B kVeil{0, 0, 0, 160};
constexpr const char* kLayout = "csb/facebook_link.csb";
constexpr int kLayoutZ = 20;
constexpr const char* kSkeleton = "facebooklink";
constexpr int kSkeletonZ = 3;
constexpr float kSkeletonY = 100;
constexpr const char* kWaiting = "1_jiantou";
constexpr const char* kAnswered = "2_gou";
constexpr const char* kCloseName = "Button_1";

}  // namespace

FBLoginLink* FBLoginLink::create() {
  auto* dialog = new FBLoginLink();
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

FBLoginLink::~FBLoginLink() {
  FacebookMgr::GetInstance()->DelObserverAll(this);
}

bool FBLoginLink::init() {
  const engine::Size window = engine::Director::instance().getVisibleSize();
  if (!initWithColor(kVeil, window.width, window.height)) return false;
  FacebookMgr::GetInstance()->AddObserver(this);
  if (!initUi()) return false;
  SDKUtil::getInstance()->firebaseGetDate();
  engine::EventListenerTouchOneByOne* blocker = engine::EventListenerTouchOneByOne::create();
  blocker->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  blocker->setSwallowTouches(true);
  engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(blocker, this);
  return true;
}

bool FBLoginLink::initUi() {
  engine::Node* layout = engine::LayoutLoader::createNode(kLayout);
  if (layout == nullptr) {
    engine::log("FBLoginLink: no layout \"%s\"", kLayout);
    return false;
  }
  // Without its close button the dialog would block the screen for good once answered.
  closeButton = dynamic_cast<engine::ui::Button*>(layout->findChild(kCloseName));
  if (closeButton == nullptr) {
    engine::log("FBLoginLink: the layout \"%s\" has no button \"%s\"", kLayout, kCloseName);
    return false;
  }
  const engine::Size window = engine::Director::instance().getVisibleSize();
  layout->setPosition(window.width / 2, window.height / 2);
  addChild(layout, kLayoutZ);
  MyUtils::popLayer(layout);

  if (engine::SkeletonData* data = SpinAnimation::getInstance()->getSkeletonData(kSkeleton)) {
    linkAnimation = engine::SkeletonAnimation::createWithData(data);
  }
  if (linkAnimation != nullptr) {
    linkAnimation->setPosition(0, kSkeletonY);
    layout->addChild(linkAnimation, kSkeletonZ);
    linkAnimation->setAnimation(0, kWaiting, true);
  } else {
    engine::log("FBLoginLink: no skeleton \"%s\"", kSkeleton);
  }

  // The button lives inside the dialog, so the dialog outlives its callback.
  MyUtils::onRelease2(closeButton, [this] { removeFromParent(); });
  closeButton->setVisible(false);
  return true;
}

void FBLoginLink::OnNotify(int nEvent, const char* nParam) {
  engine::log("FBLoginLink: nEvent: %d , nParam: %s", nEvent, nParam != nullptr ? nParam : "(null)");
  if (nEvent != cloudDataFirst && nEvent != cloudDataAgain) return;
  if (linkAnimation != nullptr) linkAnimation->setAnimation(0, kAnswered, false);
  closeButton->setVisible(true);
  synchronizeData(nParam);
  if (nEvent == cloudDataFirst) reward();
}
