// The one live application: the platform glue reaches the game's delegate through instance().
#include "engine/application.h"

#include "engine/assert.h"

namespace engine {
namespace {

Application* g_application = nullptr;

}  // namespace

Application::Application() {
  if (ENGINE_ASSERT(g_application == nullptr)) g_application = this;
}

Application::~Application() {
  if (g_application == this) g_application = nullptr;
}

Application* Application::instance() { return g_application; }

bool Application::run() {
  initGLContextAttrs();
  return applicationDidFinishLaunching();
}

}  // namespace engine
