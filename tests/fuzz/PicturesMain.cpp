#include "fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    gamehall::fuzz::attackPictures({data, size});
    return 0;
}
