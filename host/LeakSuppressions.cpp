// The leak checker's suppressions for the host's sanitizer build. The JVM keeps its own allocations until the
// process ends (the host never destroys it), and the checker cannot see into the Java heap that still points at
// them, so every run would end in a leak report. The patterns name the frames the JVM allocates through, not its
// libraries: a stack that merely passes through the JVM, such as a leak in the game's code called back from Java
// (whose stack holds the JVM's call frames below the game's), is still reported.
//
// From the reports of real runs (JDK 17): HotSpot's C heap goes through os::malloc / os::realloc (AllocateHeap,
// ResourceObj, Unsafe.allocateMemory) and os::strdup (its mutexes' names); reading the host's jar opens a
// java.util.zip.Inflater, whose zlib stream (and the inflate state and window hanging off it, reported only by
// zlib's frames) is held by a Java object.

// Read by the leak checker at start-up; the text is static.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:^os::malloc\n"
         "leak:^os::realloc\n"
         "leak:^os::strdup\n"
         "leak:^Java_java_util_zip_Inflater_init$\n";
}

// The leak checker's default settings: the list of suppressions used is left out of a clean run's output.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}
