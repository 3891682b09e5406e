// Compiled in, so that a sanitized program behaves the same however it is started.
extern "C" {

/// What the GL driver and the desktop's libraries keep until exit. Our own leaks are still reported.
const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa\nleak:_dri.so\nleak:libLLVM\nleak:libdbus\nleak:libfontconfig\n";
}

/// The sanitizer can misjudge the bounds of a library's thread-local block, and its leak check then crashes.
const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
  return "print_suppressions=0";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1";
}
}
