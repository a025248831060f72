// The tutorial presenters: a veil over the screen with holes at chosen cells or at a button, a speech bubble with
// a picture or a typed text, and a pointing hand.
#include "board/GameKernel.h"

void GameKernel::gradeTempSprite(const engine::Vec2& /*unused1*/, const engine::Vec2& /*unused2*/, float /*unused3*/,
                                 float /*unused4*/) {}

void GameKernel::gradeTemp2(const std::string& /*text*/) {}

void GameKernel::gradeTemp3(const std::string& /*text*/) {}

void GameKernel::gradeTemp4(const engine::Vec2& /*target*/, const engine::Vec2& /*bubble*/, float /*scaleX*/,
                            float /*scaleY*/, const std::string& /*text*/) {}

void GameKernel::gradeTip(const engine::Vec2& /*target*/, const engine::Vec2& /*unused*/, float /*scaleX*/,
                          float /*scaleY*/) {}
