// What zeptu says and returns when an exception that no command expected reaches its top: an
// internal error, named with the exception's text, never taken for a failed transfer.
#include <gtest/gtest.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>

#include "cli/InternalError.h"

namespace {

struct InternalErrorCase {
    const char* name;
    std::exception_ptr error;
    std::string said;
};

std::exception_ptr BadVariantAccess() {
    try {
        const std::variant<int, double> holdsAnInt = 1;
        (void)std::get<double>(holdsAnInt);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(InternalError, NamesTheExceptionAndEndsWithAStatusOfItsOwn) {
    const std::exception_ptr variant = BadVariantAccess();
    std::string variantText;
    try {
        std::rethrow_exception(variant);
    } catch (const std::exception& error) {
        variantText = error.what();
    }
    std::exception_ptr json;
    try {
        const auto never = nlohmann::json::parse(R"({"aprsIs": {"password": "Secret123)");
        ADD_FAILURE() << never.dump();
    } catch (...) {
        json = std::current_exception();
    }
    const InternalErrorCase cases[] = {
        {"a logic error", std::make_exception_ptr(std::logic_error("a hold was asked for another")),
         "zeptu: internal error: a hold was asked for another\n"},
        {"the library's own", variant, "zeptu: internal error: " + variantText + "\n"},
        {"no std::exception", std::make_exception_ptr(42),
         "zeptu: internal error: an exception that is not a std::exception\n"},
        // The JSON library's text quotes what it read, here a password: only its id is named.
        {"the JSON library's", json, "zeptu: internal error: the JSON library's error 101\n"},
        // Its text may quote what came from outside: it cannot act on the terminal.
        {"control characters", std::make_exception_ptr(std::runtime_error("x\x1b]0;title\a\ny")),
         "zeptu: internal error: x\\x1B]0;title\\x07\\x0Ay\n"},
    };
    for (const InternalErrorCase& c : cases) {
        std::ostringstream out;
        // 70, as --help, the manual page and the README say: no other outcome's status.
        EXPECT_EQ(cli::ReportInternalError(out, c.error), 70) << c.name;
        EXPECT_EQ(out.str(), c.said) << c.name;
    }
}

}  // namespace
