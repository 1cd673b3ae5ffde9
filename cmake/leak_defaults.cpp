// Linked into every sanitized program, so that the leak checker reports the game's own leaks and no others.
extern "C" {

// System libraries that keep their set-up until the process ends.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }

// Drivers stay loaded: what their globals hold would look lost once they were gone.
int dlclose(void*) { return 0; }
}
