// libFuzzer entry point; VELKOR_FUZZ_TARGET names the target of this binary.
#include "FuzzTargets.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return fuzz::VELKOR_FUZZ_TARGET(data, size);
}
