#pragma once

#include "controls/EditBox.h"

#include <QString>

#include <array>
#include <memory>

// The shared set of rule engines and number formats built at start-up. No
// window attaches them; they are kept for their builders' sake only.
namespace modCtlInput {

void InitInputRules();
void TermInputRules();
bool LngToBool(std::int32_t value);

// The engines (rows 1 to 32, slot 0 unused) and the four format texts.
const std::array<std::unique_ptr<zPBEditBox>, 33> &Rules();
const std::array<QString, 4> &FormatTexts();

} // namespace modCtlInput
