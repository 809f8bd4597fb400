// An exception that no command expected, as zeptu reports it.
#include "cli/InternalError.h"

#include <nlohmann/json.hpp>
#include <string>

#include "cli/ExitStatus.h"
#include "text/PrintableText.h"

namespace cli {

int ReportInternalError(std::ostream& out, const std::exception_ptr& error) {
    std::string text = "an exception that is not a std::exception";
    try {
        if (error) std::rethrow_exception(error);
    } catch (const nlohmann::json::exception& exception) {
        // Its text quotes what the library was reading, which may hold a password: only its id.
        text = "the JSON library's error " + std::to_string(exception.id);
    } catch (const std::exception& exception) {
        text = exception.what();
    } catch (...) {
    }
    out << "zeptu: internal error: " << text::PrintableText(text) << "\n" << std::flush;
    return kExitInternal;
}

}  // namespace cli
