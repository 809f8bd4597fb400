// How a refusal of a configuration file names what it refuses.
#include "config/FileRefusal.h"

#include <utility>

namespace config {

text::Message TheWholeFile() {
    //: Names the whole configuration file in a refusal that is about none of its keys, as in
    //: "configuration file: not valid JSON at line 1, column 1 (...)".
    return ZEPTU_PHRASE("ConfigurationFile", "configuration file");
}

text::Message RefusalOf(text::Message where, text::Message why) {
    //: %1 names what is refused: a file's path, a key's path in the file (such as
    //: aprsIs.server1Port) or "configuration file"; %2 says why.
    return {ZEPTU_PHRASE("ConfigurationFile", "%1: %2"), {std::move(where), std::move(why)}};
}

}  // namespace config
