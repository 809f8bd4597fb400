// Fuzz target config-json: the configuration file reader on any bytes. A file it takes holds only
// values the window takes, and writing those fields and reading them again gives them back; a
// file it refuses gets a short, escaped message. Its dictionary (dict/config-json.dict) holds the
// format's words, so that mutations reach past the tokenizer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/ConfigReadProperties.h"
#include "fuzz/FuzzTarget.h"

namespace {

int FuzzConfigJson(const std::uint8_t* data, std::size_t size) {
    zeptufuzz::RequireConfigurationReadHolds(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

}  // namespace

ZEPTU_FUZZ_ENTRY(FuzzConfigJson)
