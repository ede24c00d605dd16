// The system's OpenGL driver leaks, and is unloaded before the leak check could recognise it by name.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
