// The popup base's one rewarded video or purchase at a time. The bridge numbers its requests; the popup keeps the
// number of its own last one, so that an answer is taken once and only for the request that asked, and asks
// again only once that request has been answered or the bridge has given up waiting (its overlay is gone).
#include "app/BaseLayer.h"

#include "app/SDKUtil.h"
#include "engine/log.h"
#include "engine/notification.h"

// The bridge's purchase target: no node, so the bridge calls it back whatever has become of the popup. It credits
// what was paid for, then hands the answer to the popup when the popup is still there.
class PopupPurchase : public engine::Ref {
 public:
  static PopupPurchase* create(PopupLink* link, std::function<void(int)> credit, std::function<void(int)> followUp) {
    auto* purchase = new PopupPurchase(link, std::move(credit), std::move(followUp));
    purchase->autorelease();
    return purchase;
  }

  // The bridge's number of the purchase, known once it has been asked for.
  void setNumber(unsigned number) { number_ = number; }

  bool delivered(int product, int /*result*/) {
    if (credit_) credit_(product);
    if (BaseLayer* popup = link_->popup()) {
      popup->purchaseAnswered(number_, product, followUp_);
    } else {
      engine::log("popup: product %d credited; its popup has gone", product);
    }
    return true;
  }

 private:
  PopupPurchase(PopupLink* link, std::function<void(int)> credit, std::function<void(int)> followUp)
      : link_(link), credit_(std::move(credit)), followUp_(std::move(followUp)) {}

  engine::RefPtr<PopupLink> link_;
  unsigned number_ = 0;
  std::function<void(int)> credit_;
  std::function<void(int)> followUp_;
};

bool BaseLayer::requestWaiting() const {
  return request_.kind != Request::Kind::None && !request_.answered &&
         SDKUtil::getInstance()->requestWaiting(request_.number);
}

bool BaseLayer::mayAsk(const char* what) const {
  if (settled_) {
    engine::log("popup: %s refused: the popup has settled", what);
    return false;
  }
  if (requestWaiting()) {
    engine::log("popup: %s refused: a request waits for its answer", what);
    return false;
  }
  return true;
}

bool BaseLayer::askVideo(VideoType type) {
  if (!mayAsk("video")) return false;
  SDKUtil* bridge = SDKUtil::getInstance();
  bridge->playVideo(this, nullptr, type);
  request_ = Request{Request::Kind::Video, type, bridge->latestRequest(), false};
  return true;
}

bool BaseLayer::takeVideoAnswer(VideoType type) {
  SDKUtil* bridge = SDKUtil::getInstance();
  if (settled_ || request_.kind != Request::Kind::Video || request_.answered || request_.what != type ||
      bridge->videoType != type || bridge->latestRequest() != request_.number) {
    return false;
  }
  request_.answered = true;
  return true;
}

bool BaseLayer::askPurchase(int product, std::function<void(int)> credit, std::function<void(int)> followUp) {
  if (!mayAsk("purchase")) return false;
  SDKUtil* bridge = SDKUtil::getInstance();
  PopupPurchase* purchase = PopupPurchase::create(link_.get(), std::move(credit), std::move(followUp));
  bridge->buyCoin(purchase, &PopupPurchase::delivered, product);
  purchase->setNumber(bridge->latestRequest());
  request_ = Request{Request::Kind::Purchase, product, bridge->latestRequest(), false};
  return true;
}

void BaseLayer::purchaseAnswered(unsigned number, int product, const std::function<void(int)>& followUp) {
  if (settled_ || request_.kind != Request::Kind::Purchase || request_.number != number || request_.answered) {
    engine::log("popup: product %d credited; the popup no longer waits for it", product);
    return;
  }
  request_.answered = true;
  if (followUp) followUp(product);
}

void BaseLayer::observeVideo(std::function<void(engine::Ref*)> handler) {
  engine::NotificationCenter::instance().addObserver(this, "VideoCallback", std::move(handler));
  observesVideo_ = true;
}
