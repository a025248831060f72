// The platform glue behind the native entry points: the app's lifecycle as a phone drives it (start on a
// screen, frames, background and foreground, input, shutdown). The JNI bridge converts and checks Java's
// arguments and calls these; they hold the lifecycle state so that calls out of order are refused, not obeyed.
#pragma once

#include <jni.h>

#include <string>

#include "engine/types.h"

namespace engine::platform {

// How a touch changed.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Starts the game on a screen of width x height pixels: creates the view, calls the game's engine_app_main hook
// and runs the Application it created (the platform then owns it). False + a log line when already started,
// the size is below one pixel, the library defines no hook or the hook creates no Application.
bool start(JNIEnv* env, int width, int height);
// True between a successful start and stop.
bool isStarted();

// One frame of `seconds` (finite, >= 0; else refused and logged): the clock seam advances, and the director
// steps when its frame loop runs.
void tick(double seconds);

// The app goes to the background / comes back; each is ignored (logged) unless the app is started and in the
// other state.
void enterBackground();
void enterForeground();
bool isInBackground();

// Queues a touch of finger `id` at screen pixel (x, y), origin top-left, for the start of the next frame.
// Refused (logged) before start, for a negative id or a non-finite coordinate.
void postTouch(TouchPhase phase, int id, float x, float y);
// Queues the back key for the start of the next frame (refused before start).
void postBackKey();

// The running scene's dump ("" without a scene).
std::string dump();
// True when nothing finite is waiting in the director (timers, actions, queued work, scene change).
bool isIdle();
// The view's design resolution in points ({0, 0} without a view).
Size designSize();

// Deletes the Application and tears the director down; ignored when not started.
void stop();

}  // namespace engine::platform
