# Tests of the engine's services. The JNI test creates a JVM of its own, so it is a separate program with its own
# environment (the JVM uses SIGSEGV internally, which the address sanitizer must leave to it).
set(SERVICES_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

tolvane_test(engine_services_tests
  SOURCES
    ${SERVICES_TEST_DIR}/services_clock_test.cpp
    ${SERVICES_TEST_DIR}/services_files_test.cpp
    ${SERVICES_TEST_DIR}/services_value_plist_test.cpp
    ${SERVICES_TEST_DIR}/services_json_test.cpp
    ${SERVICES_TEST_DIR}/services_kvstore_test.cpp
    ${SERVICES_TEST_DIR}/services_manifest_test.cpp
    ${SERVICES_TEST_DIR}/services_audio_test.cpp
  LIBS engine_services)
target_compile_definitions(engine_services_tests PRIVATE
  TOLVANE_SERVICES_FIXTURES="${SERVICES_TEST_DIR}/fixtures/services")

# The JNI test: a real JVM from the JDK, the probe class compiled into a jar beside the test.
add_jar(engine_services_java_probe
  SOURCES ${SERVICES_TEST_DIR}/java/org/standin/enginetest/ServicesProbe.java
  OUTPUT_NAME engine_services_probe)
get_target_property(SERVICES_PROBE_JAR engine_services_java_probe JAR_FILE)

add_executable(engine_services_jni_tests ${SERVICES_TEST_DIR}/services_jni_test.cpp)
target_link_libraries(engine_services_jni_tests PRIVATE engine_services tolvane_test_jvm GTest::gtest GTest::gtest_main)
target_compile_definitions(engine_services_jni_tests PRIVATE
  TOLVANE_SERVICES_JAVA_CLASSPATH="${SERVICES_PROBE_JAR}")
add_dependencies(engine_services_jni_tests engine_services_java_probe)
tolvane_warnings(engine_services_jni_tests)
# The JVM handles SIGSEGV itself (null checks, safepoints); the sanitizer must let it, and the JVM's own
# allocations are not ours to report as leaks.
gtest_discover_tests(engine_services_jni_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:detect_leaks=0:allow_user_segv_handler=1")
