// Linked into the programs of a sanitizer build. The OpenGL driver is otherwise unloaded before leaks are looked
// for, and what it leaks could then be neither named nor told from leaks of ours.
extern "C" int dlclose(void*)
{
    return 0;
}
