// Easing curves: pure functions from progress t in [0,1] to eased progress. Each returns exactly 0 at 0 and
// exactly 1 at 1; back and elastic curves leave [0,1] in between.
#pragma once

namespace engine {
namespace ease {

float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// `period` is the length of one wobble as a fraction of the action (0.3 is a lively default).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace ease
}  // namespace engine
