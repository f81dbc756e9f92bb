#pragma once

#include <cstddef>
#include <cstdint>

// One entry point per reader of outside input, taking the input's bytes as a
// file would hold them. They run under libFuzzer (VELKOR_FUZZ=ON) and, in the
// ordinary test build, over the seed corpus and every input that once failed.
// Each returns 0; a crash, a hang or a sanitizer report is the failure.
namespace fuzz {

// A project data file through clsVELKORData::Read_DataFile.
int ProjectFile(const std::uint8_t *data, std::size_t size);

// A parameter file through modKVVELKORConnect::Read_ParaIni (and with it the
// INI layer).
int ParaIni(const std::uint8_t *data, std::size_t size);

// A ring database: the Jet layer's table list and every table, then the
// catalogue loader with the file as the chosen database.
int JetCatalog(const std::uint8_t *data, std::size_t size);

} // namespace fuzz
