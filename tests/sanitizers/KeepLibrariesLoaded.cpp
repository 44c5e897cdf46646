// Linked into every executable of the sanitized build only. LeakSanitizer checks at exit; a
// library unloaded before then (Mesa's driver goes when its display closes) takes its globals
// with it, so the memory they still point to looks leaked and the report names no library.
// Keeping every loaded library mapped until exit leaves that memory reachable and any real leak
// attributable by library name.
extern "C" int dlclose(void* handle) {
  (void)handle;
  return 0;
}
