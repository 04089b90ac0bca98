// A module for the module loader's tests: one symbol, a known answer.
extern "C" __attribute__((visibility("default"))) int platform_test_module_answer()
{
    return 42;
}
