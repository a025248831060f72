# The engine's drawables: pictures and sheets, the texture cache, labels, UI widgets, colour layers, clipping and
# progress nodes, motion streaks, frame animations, particle systems, armatures, skeletons, layout files and
# their timelines.
set(ENGINE_DRAW_SOURCES
  texture_cache.cpp
  sprite_frames.cpp
  sprite.cpp
  label.cpp
  widget.cpp
  button.cpp
  image_view.cpp
  text.cpp
  panel.cpp
  loading_bar.cpp
  scroll_view.cpp
  layer_color.cpp
  clipping.cpp
  progress.cpp
  motion_streak.cpp
  frame_animation.cpp
  particle.cpp
  armature.cpp
  skeleton.cpp
  layout_parse.cpp
  layout_build.cpp
  layout_loader.cpp
  timeline.cpp)
list(TRANSFORM ENGINE_DRAW_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/src/draw/)
add_library(engine_draw STATIC ${ENGINE_DRAW_SOURCES})
target_include_directories(engine_draw PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(engine_draw PUBLIC engine_core engine_services)
tolvane_warnings(engine_draw)
target_link_libraries(engine INTERFACE engine_draw)
