// Linked into every sanitized program, so that the leak checker reports the game's own leaks and no others.
extern "C" {

// System libraries that keep their set-up until the process ends.
const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
// The runtime learns where a thread's dynamically loaded TLS lies by guessing at the C library's layout, and
// on this one the guess can read a heap block's header as that range, so that the final scan runs off into
// unmapped memory and the check dies after every test has passed. The checker is not told those ranges: the
// blocks are ordinary heap blocks that the thread's TLS vector points at, so it still reaches and scans them.
const char* __lsan_default_options() { return "print_suppressions=0:intercept_tls_get_addr=0"; }

// Drivers stay loaded: what their globals hold would look lost once they were gone.
int dlclose(void*) { return 0; }
}
