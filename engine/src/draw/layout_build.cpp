// Building a node tree from a layout description. One switch on the node type makes the node; the fields every
// node shares are applied after it. A picture or animation that is missing leaves an empty node of the same name
// in its place (logged), so lookups by name keep working and the screen stays usable.

#include "engine/armature.h"
#include "engine/assert.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/particle.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace engine {
namespace layout {

namespace {

Node* placeholder(const NodeDesc& desc, const char* what, const std::string& asset) {
  log("Layout node \"%s\": %s \"%s\" not found, left empty", desc.name.c_str(), what, asset.c_str());
  return Node::create();
}

void applyBackground(const NodeDesc& desc, ui::Panel* panel) {
  if (desc.hasBackground) {
    panel->setBackGroundColorType(ui::Panel::BackgroundType::Solid);
    panel->setBackGroundColor(desc.backgroundColor);
    panel->setBackGroundColorOpacity(static_cast<uint8_t>(desc.backgroundOpacity));
  }
  if (!desc.picture.empty()) panel->setBackGroundImage(desc.picture);
}

// Makes the node of the description's type; `sized` says whether the file's "size" applies to it (nodes that
// take their size from a picture or a text keep it).
Node* make(const NodeDesc& desc, bool& sized) {
  sized = true;
  const std::string& type = desc.type;
  if (type == "Node") return Node::create();
  if (type == "Layer") return Layer::create();
  if (type == "Sprite") {
    sized = false;
    if (desc.picture.empty()) return Sprite::create();
    Sprite* sprite = Sprite::create(desc.picture);
    return sprite != nullptr ? sprite : Sprite::create();
  }
  if (type == "ImageView") {
    ui::ImageView* image = ui::ImageView::create(desc.picture);
    // A layout that sizes an image stretches it.
    image->setScale9Enabled(desc.hasSize);
    return image;
  }
  if (type == "Button") {
    sized = false;
    ui::Button* button = ui::Button::create(desc.picture, desc.pressed, desc.disabled);
    button->setTitleText(desc.text);
    button->setTitleFontName(desc.font);
    button->setTitleFontSize(desc.fontSize);
    return button;
  }
  if (type == "Text") {
    sized = false;
    ui::Text* text = ui::Text::create(desc.text, desc.font, desc.fontSize);
    if (desc.hasTextColor) text->setTextColor(desc.textColor);
    if (desc.hasSize) text->setTextAreaSize(desc.size);
    return text;
  }
  if (type == "TextBMFont") {
    sized = false;
    return ui::TextBMFont::create(desc.text, desc.font);
  }
  if (type == "Panel") {
    ui::Panel* panel = ui::Panel::create();
    applyBackground(desc, panel);
    return panel;
  }
  if (type == "ScrollView") {
    ui::ScrollView* view = ui::ScrollView::create();
    applyBackground(desc, view);
    view->setDirection(desc.direction == "horizontal" ? ui::ScrollView::Direction::Horizontal
                       : desc.direction == "both"     ? ui::ScrollView::Direction::Both
                                                      : ui::ScrollView::Direction::Vertical);
    return view;
  }
  if (type == "LoadingBar") {
    sized = false;
    return ui::LoadingBar::create(desc.picture, desc.percent);
  }
  if (type == "Armature") {
    sized = false;
    Armature* armature = Armature::create(desc.armature);
    if (armature == nullptr) return placeholder(desc, "armature", desc.armature);
    if (!desc.animation.empty()) armature->getAnimation()->play(desc.animation);
    return armature;
  }
  if (type == "Particle") {
    sized = false;
    ParticleSystem* system = ParticleSystem::create(desc.particle);
    return system != nullptr ? system : placeholder(desc, "particle description", desc.particle);
  }
  if (type == "Skeleton") {
    sized = false;
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(desc.skeleton, desc.atlas);
    if (skeleton == nullptr) return placeholder(desc, "skeleton", desc.skeleton);
    if (!desc.animation.empty()) skeleton->setAnimation(0, desc.animation, desc.loop);
    return skeleton;
  }
  // The reader accepts only the types above.
  ENGINE_ASSERT(false);
  return Node::create();
}

void applyCommon(const NodeDesc& desc, bool sized, Node* node) {
  node->setName(desc.name);
  node->setTag(desc.tag);
  node->setLocalZOrder(desc.z);
  if (desc.hasAnchor) node->setAnchorPoint(desc.anchor);
  if (desc.hasSize && sized) node->setContentSize(desc.size);
  node->setPosition(desc.position);
  node->setScale(desc.scaleX, desc.scaleY);
  node->setRotation(desc.rotation);
  node->setVisible(desc.visible);
  node->setOpacity(static_cast<uint8_t>(desc.opacity));
  node->setColor(desc.color);
  if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
    if (desc.hasTouchEnabled) widget->setTouchEnabled(desc.touchEnabled);
  }
  if (auto* view = dynamic_cast<ui::ScrollView*>(node)) {
    if (desc.hasInnerSize) view->setInnerContainerSize(desc.innerSize);
  }
}

}  // namespace

Node* build(const NodeDesc& desc) {
  bool sized = true;
  Node* node = make(desc, sized);
  applyCommon(desc, sized, node);
  auto* view = dynamic_cast<ui::ScrollView*>(node);
  for (const NodeDesc& child : desc.children) {
    Node* built = build(child);
    if (view != nullptr) {
      view->addChild(built, child.z);
    } else {
      node->addChild(built, child.z);
    }
  }
  return node;
}

}  // namespace layout
}  // namespace engine
