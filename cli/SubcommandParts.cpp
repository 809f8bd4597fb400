// What the subcommands of `zeptu` share: how they speak, where their data goes, how they load a
// configuration and write one to the Zeptu.
#include "cli/SubcommandParts.h"

#include <unistd.h>

#include <cstdio>

#include "cli/ExitStatus.h"
#include "cli/OutcomeTable.h"
#include "cli/ProcessText.h"
#include "commands/ImageWipe.h"
#include "config/ConfigurationFile.h"
#include "config/ImageFile.h"
#include "files/FileAccess.h"
#include "text/Message.h"

namespace cli {

using commands::Outcome;

void Error(const Session& session, const std::string& message) {
    session.terminal.Line("zeptu: " + message);
}

void Note(const Session& session, const std::string& message) {
    if (session.verbosity != Verbosity::Quiet) Error(session, message);
}

int Finish(const Session& session, Outcome outcome,
           const std::optional<device::DeviceUnavailable>& unavailable, const std::string& done,
           const std::string& failed) {
    const Ending& ending = EndingOf(outcome);
    switch (ending.says) {
        case Says::Done:
            if (!done.empty()) Note(session, done);
            break;
        case Says::Nothing:
            break;
        case Says::Reason:
            // Verbose has printed the log, whose last line is this one. A result without its
            // reason is a fault of this program (std::bad_optional_access: an internal error).
            if (const std::string line =
                    text::English(device::UnavailableLine(unavailable.value()));
                session.verbosity != Verbosity::Verbose) {
                Error(session, line);
            }
            break;
        case Says::Failure:
            Error(session, failed);
            break;
    }
    return ending.status;
}

int Unusable(const Session& session, const device::DeviceUnavailable& reason) {
    Error(session, text::English(device::UnavailableLine(reason)));
    return EndingOf(Outcome::NoDevice).status;
}

std::string PagesText(std::uint32_t pages) {
    return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

// Makes sense only for a read that did not succeed: any outcome but a wrong checksum is worded as
// a stop. ReadCommand builds it for every result and leaves it to Finish to use it or not.
std::string ReadFailure(const commands::ReadResult& result) {
    if (result.outcome == Outcome::ChecksumError) {
        return "the configuration read has a wrong checksum";
    }
    return "the read stopped after " + std::to_string(result.pagesRead) + " of " +
           PagesText(config::kPageCount);
}

bool WantsImage(const std::string& path, FileFormat format) {
    // Only ByExtension looks at the path. A format that was given wins over the name: "a.bin" with
    // FileFormat::Json is read as JSON.
    if (format == FileFormat::ByExtension) return config::IsImagePath(path);
    return format == FileFormat::Image;
}

void WriteStdout(const std::string& data) {
    std::fwrite(data.data(), 1, data.size(), stdout);
    std::fflush(stdout);
}

std::string ImageBytes(const config::ConfigImage& image) {
    // This is a second copy of the passwords, outside the reach of whatever wipes the image: the
    // caller wipes the string once it has been delivered.
    return std::string(image.begin(), image.end());
}

bool IsStandardOutput(const std::string& output) {
    return output.empty() || output == "-";
}

bool MayPrintImage(const Session& session) {
    // Asked before --show-secrets is considered, so that giving the option does not put binary
    // data on a terminal.
    if (::isatty(::fileno(stdout)) == 1) {
        Error(session,
              "an image is binary and holds the passwords: it is not printed on a terminal; "
              "give -o FILE");
        return false;
    }
    if (!session.showSecrets) {
        Error(session,
              "an image holds the passwords: give --show-secrets to send it to standard output, "
              "or -o FILE");
        return false;
    }
    return true;
}

bool Deliver(const Session& session, const std::string& output, const std::string& data) {
    if (IsStandardOutput(output)) {
        WriteStdout(data);
        return true;
    }
    if (const auto written = files::WriteOutputFile(output, data, true); !written) {
        Error(session, text::English(written.Error()));
        return false;
    }
    return true;
}

std::optional<Configuration> LoadConfiguration(const Session& session, const std::string& file,
                                               FileFormat format) {
    const bool standardInput = file == "-";
    const bool isImage = standardInput ? format == FileFormat::Image : WantsImage(file, format);
    Configuration loaded;
    std::string error;
    if (standardInput) {
        std::optional<std::string> bytes = ReadStandardInput(config::kMaxConfigurationFileBytes);
        if (!bytes) {
            Error(session, "standard input: cannot be read, or longer than " +
                               std::to_string(config::kMaxConfigurationFileBytes) + " bytes");
            return std::nullopt;
        }
        if (isImage) {
            const auto image = config::ImageFromBytes(*bytes);
            if (image) loaded.image = *image;
            if (!image) error = text::English(image.Error());
        } else {
            auto read = config::ReadConfigurationJson(*bytes, session.clock);
            if (read) loaded.file = std::move(*read);
            if (!read) error = text::English(read.Error());
        }
        commands::WipeText(*bytes);
        if (!error.empty()) error = "standard input: " + error;
    } else if (isImage) {
        const auto image = config::ReadImageFile(file);
        if (image) loaded.image = *image;
        if (!image) error = text::English(image.Error());
    } else {
        auto read = config::ReadConfigurationFile(file, session.clock);
        if (read) loaded.file = std::move(*read);
        if (!read) error = text::English(read.Error());
    }
    if (!error.empty()) {
        Error(session, error);
        return std::nullopt;
    }
    // Reading a JSON file packed it, with the same checks as a write.
    if (loaded.file) {
        loaded.image = loaded.file->image;
        commands::WipeImage(loaded.file->image);  // held once, where its holder wipes it
    }
    return loaded;
}

std::string AsJson(const Configuration& configuration, bool withholdSecrets) {
    config::JsonOptions options{.withholdSecrets = withholdSecrets};
    if (!configuration.file) {
        return config::ImageToConfigurationJson(configuration.image, options).value_or("");
    }
    options.includeDateTime = configuration.file->holdsDateTime;
    return config::WriteConfigurationJson(configuration.file->fields, options);
}

// Ends in the first of these that applies: the write stopped, the write failed, the write finished
// but was interrupted, no verify wanted, the verify's own result. Only the last one reads the
// Zeptu again.
int WriteAndVerify(const Session& session, Ports& ports, const config::ConfigImage& image,
                   bool verify) {
    const auto [written, signal] =
        Shielded(session, "write", "the Zeptu's configuration incomplete", [&](const auto* stop) {
            return commands::WriteConfigurationImage(ports.Context(session, stop), image);
        });
    const std::string incomplete =
        "the Zeptu's configuration is incomplete. Write it again before using the station.";
    // Told here and not by Finish, because the exit status depends on the signal, which the
    // outcome's row does not know.
    if (written.outcome == Outcome::Stopped) {
        Error(session, "Stopped after page " + std::to_string(written.pagesDone) + " of " +
                           std::to_string(config::kPageCount) + ": " + incomplete);
        return ExitStoppedBy(signal);
    }
    const std::string wrote = "wrote the configuration (" + PagesText(written.pagesDone) + ")";
    // `pagesDone` counts finished pages, so the one that failed is the next: with 12 done of 64,
    // the line says page 13 of 64.
    if (written.outcome != Outcome::Success) {
        return Finish(session, written.outcome, written.unavailable, "",
                      "the write failed at page " + std::to_string(written.pagesDone + 1) + " of " +
                          std::to_string(config::kPageCount) + ": " + incomplete);
    }
    // The first interruption lets the write run to its end, so a success can still carry a signal.
    // The user wanted to stop: the verify is skipped, and the status is the signal's although the
    // configuration is complete.
    if (signal != 0) {
        Error(session, "the write has finished; it was not read back to verify it");
        return ExitStoppedBy(signal);
    }
    if (!verify) {
        // Only a success gets this far, so the text for a failure is left empty.
        return Finish(session, written.outcome, written.unavailable, wrote + "; not verified", "");
    }
    // Runs outside the shield and without a stop flag, since a read leaves nothing incomplete on
    // the Zeptu. It uses the write's ports, so the bar carries on from the write's pages.
    const commands::VerifyResult verified =
        commands::VerifyConfiguration(ports.Context(session), image);
    // Pages are counted from 0 in the result and from 1 in the text: index 0 is told as page 1.
    // When no page is known to differ, the line says how far the read got instead.
    const std::string failed =
        verified.firstDifferingPage
            ? "the verify failed: page " + std::to_string(*verified.firstDifferingPage + 1) +
                  " of " + std::to_string(config::kPageCount) + " differs from what was written"
            : "the verify failed: its read stopped after " + std::to_string(verified.pagesRead) +
                  " of " + PagesText(config::kPageCount);
    return Finish(session, verified.outcome, verified.unavailable,
                  wrote + " and read it back: it matches", failed);
}

}  // namespace cli
