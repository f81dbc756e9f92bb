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

// A data-link CSV file as the import takes it: read into rows, the notices
// of the check, and the rows imported into a new project.
int LinkCsv(const std::uint8_t *data, std::size_t size);

// A project CSV file of the service mode through modMain::Read_ProjectCsv.
int ProjectCsv(const std::uint8_t *data, std::size_t size);

} // namespace fuzz
