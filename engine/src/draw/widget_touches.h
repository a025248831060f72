// Shared between the widget base and the scroll view: the widgets that hold a touch can be asked to let go.
#pragma once

namespace engine {
namespace ui {

class Widget;

// Cancels the touch of every widget that holds the touch `touchId`, except `except`.
void cancelTouchHolders(int touchId, const Widget* except);

}  // namespace ui
}  // namespace engine
