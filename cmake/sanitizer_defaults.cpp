// Built into every program of the sanitized builds.

/// The address sanitizer's defaults, which the environment can still override.
///
/// Without `intercept_tls_get_addr=0` the leak checker records each block of thread-local storage that a loaded library
/// is given, and guesses the block's bounds from the 16 bytes before it whenever the block begins 16 bytes into a page.
/// Now and then one does, the checker then reads from an address made of whatever lay there, and the process dies at
/// exit with "Tracer caught signal 11". Such blocks are ordinary allocations that the thread's table of them points to,
/// so the leak check still sees all that they point to.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
