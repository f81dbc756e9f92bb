#pragma once

namespace core {

// Gives the memory the program has freed back to the system. The heap keeps
// what was freed for later use, so without this a closed preview of a long
// report would leave the program as large as it was with the report open.
void ReturnFreedMemory();

} // namespace core
