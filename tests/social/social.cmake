# tolvane_social_test(name SOURCES ...): a game test program on the test world with the recording SDK class
# (tests/app/java) and the recording Facebook plug-in class (tests/social/java) in one real JVM, the game's
# callbacks bound to both.
function(tolvane_social_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  tolvane_jvm_test(${name}
    JAVA
      ${PROJECT_SOURCE_DIR}/tests/app/java/com/tolvane/TolvaneSdk.java
      ${PROJECT_SOURCE_DIR}/tests/social/java/org/Plugin/Facebook/FacebookPlugin.java
    SOURCES ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/app/JavaVm.cpp
    LIBS tolvane_test_world)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
endfunction()

# The social manager's observer list.
tolvane_test(social_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/subject_test.cpp LIBS game_static)

# The plug-in calls, the social manager and its callback, and the title's login through them.
tolvane_social_test(social_jni_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/facebook_jni_test.cpp)

# The same calls against a plug-in class that has none of the methods.
tolvane_jvm_test(social_jni_bare_tests
  JAVA ${CMAKE_CURRENT_LIST_DIR}/java_bare/org/Plugin/Facebook/FacebookPlugin.java
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/facebook_jni_bare_test.cpp ${PROJECT_SOURCE_DIR}/tests/app/JavaVm.cpp
  LIBS tolvane_test_world)
target_include_directories(social_jni_bare_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
