/*
 * Creates CP932 encoders and decoders by name, each stateless so that one call converts a whole
 * text; whether the platform knows CP932 is checked on the first call and kept.
 */
#include "core/Cp932.h"

namespace core {

namespace {
constexpr const char *kName = "CP932";
}

bool Cp932Available()
{
    static const bool available = QStringEncoder(kName).isValid() && QStringDecoder(kName).isValid();
    return available;
}

QStringEncoder Cp932Encoder()
{
    return QStringEncoder(kName, QStringConverter::Flag::Stateless);
}

QStringDecoder Cp932Decoder()
{
    return QStringDecoder(kName, QStringConverter::Flag::Stateless);
}

} // namespace core
