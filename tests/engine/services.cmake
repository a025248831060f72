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

# The JNI support against a real JVM, with a probe class of its own.
tolvane_jvm_test(engine_services_jni_tests
  JAVA ${SERVICES_TEST_DIR}/java/org/standin/enginetest/ServicesProbe.java
  SOURCES ${SERVICES_TEST_DIR}/services_jni_test.cpp
  LIBS engine_services)
