// A map chunk; see MapNode.h.
#include "scenes/MapNode.h"

#include "engine/ref.h"

MapNode* MapNode::create(int chunkType, int firstLevel) { return engine::createWith<MapNode>(chunkType, firstLevel); }

bool MapNode::init(int, int first) {
  firstLevel = first;
  return true;
}

void MapNode::initLevel(int, int) {}
void MapNode::setLevelOpen(int) {}
void MapNode::setStar(int, int) {}
void MapNode::setTip(int) {}
void MapNode::hideTip(int) {}
void MapNode::showTip(int) {}
void MapNode::setBtnTouchabled(bool) {}
