// What LeakSanitizer is told at start. Only third-party libraries that keep memory until the process ends
// belong in the list; a leak of our own is mended, not listed.
#if GAMEHALL_SANITIZE

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libEGL_mesa\n"
           "leak:_dri.so\n";
}

extern "C" const char* __lsan_default_options()
{
    // Following the dynamic thread-local blocks of the libraries that the GL driver loads gives the leak
    // check ranges that it cannot read, and it dies at exit instead of checking. Those blocks belong to the
    // driver.
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

/// Keeps the GL driver loaded. Unloaded, it would leave its global state behind as leaks without a name.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
