// The offers button of the win popups (a normal level's and an event level's): the Super Sale until it was bought,
// then the Special Sale until that was, both on the live map or else the live level scene (z 500, tag 10005); once
// both were bought, the coin shop over the popup (z 500, tag 10001). The button shows from "maxlevel" 10 on. Main
// thread only.
#pragma once

class BaseLayer;

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace winoffers {

// Arms the offers button `button` of `popup` (may be null): hidden while "maxlevel" is 9 or less, else one of the
// popup's buttons (MyUtils::TouchCallBack feedback) that opens what open() opens.
void arm(BaseLayer* popup, engine::ui::Button* button);
// Opens what the offers button of `popup` opens now (winrules::offerFor over the stored keys); nothing when an
// offer is due and neither the map nor the level scene is live.
void open(BaseLayer* popup);

}  // namespace winoffers
