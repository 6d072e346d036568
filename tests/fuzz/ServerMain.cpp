#include "fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    gamehall::fuzz::attackServer({data, size});
    return 0;
}
