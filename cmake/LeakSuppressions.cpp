// LeakSanitizer asks for these two at start. Only third-party libraries that keep memory until the process
// ends belong in the list; a leak of our own is mended, not listed.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libEGL_mesa\n"
           "leak:_dri.so\n"
           "leak:libLLVM\n"
           "leak:libdbus-1\n"
           "leak:libX11\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
