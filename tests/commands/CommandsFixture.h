// Fixture for the command-layer tests: the emulated Zeptu through real hidapi, a fixed clock,
// and ports that record everything a command tells the user, in the order it was told.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "commands/ConfigurationFiles.h"
#include "commands/FirmwareRefusal.h"
#include "config/ConfigBuilder.h"
#include "config/ConfigView.h"
#include "config/WindowDefaults.h"
#include "emulator/EmulatedBus.h"
#include "tests/support/EmulatedZeptu.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShownResults.h"
#include "tests/support/TransferJournal.h"

namespace commandstest {

using config::FieldId;
using Lines = std::vector<std::string>;
using Box = testsupport::ShownBox;

// Tests compare these log lines whole, so a change to wording, case or punctuation in the commands
// shows up as a failure wherever the constant is used.
inline const std::string kFound = "Zeptu found, vid: Vid_0483, pid: A049";
inline const std::string kNotFound = "Zeptu not found.";
// The start of a line: the reason follows it and depends on why the open failed, so tests match
// this text as a prefix instead of comparing the whole line.
inline const std::string kNotOpened = "Zeptu could not be opened: ";
inline const std::string kReadSuccess = "Eeprom read success.";
inline const std::string kChecksumError = "Eeprom checksum error. Please reload configuration.";
inline const std::string kReadIncomplete = "Eeprom read incomplete. Please reload configuration.";
inline const Box kVersionBox{Box::Kind::Plain, "Firmware version: 1.03", ""};

// "<prefix><n>/<count>" for n = first .. last.
inline Lines PageLines(const std::string& prefix, int first, int last, int count) {
    // The page number counts from 1, as the log does. When last is below first the loop does not
    // run and the result is empty, which is what a read failing on page 1 needs: PageLines(prefix,
    // 1, 0, 64) gives no lines.
    Lines lines;
    for (int n = first; n <= last; ++n) {
        lines.push_back(prefix + std::to_string(n) + "/" + std::to_string(count));
    }
    return lines;
}

inline Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Records every box and, into the journal's events, the moment it was shown ("box <text>").
class JournalDialogs final : public ports::Dialogs {
  public:
    // Holds a reference, so the journal must outlive this object; assigning a fresh value to the
    // journal keeps the reference good.
    explicit JournalDialogs(testsupport::TransferJournal& journal) : m_journal(journal) {}
    void InformationBox(std::string_view text, std::string_view caption) override {
        // The event carries just the text. Kind and caption are kept in `record`, so a test that
        // cares about them must look at record.boxes as well as at the order of events.
        record.InformationBox(text, caption);
        m_journal.events.push_back("box " + std::string(text));
    }
    void PlainBox(std::string_view text) override {
        record.PlainBox(text);
        m_journal.events.push_back("box " + std::string(text));
    }
    void ErrorBox(std::string_view text) override {
        record.ErrorBox(text);
        m_journal.events.push_back("box " + std::string(text));
    }
    // Leaves no event in the journal: whether a file dialog appeared is read from
    // record.fileDialogsShown.
    std::optional<std::string> OpenFileDialog() override { return record.OpenFileDialog(); }

    testsupport::RecordingDialogs record;

  private:
    testsupport::TransferJournal& m_journal;
};

class CommandsTest : public ::testing::Test, protected testsupport::EmulatedZeptu {
  protected:
    static constexpr std::int64_t kNow = 1715953500;  // 2024-05-17 13:45 UTC

    void SetUp() override {
        // A fatal failure in SetUp keeps googletest from running the test body, so without the
        // emulated bus a test fails here with the hint and does not go on to touch real devices.
        ASSERT_TRUE(emulator::EmulatedBus::Available()) << "run under umockdev-wrapper";
    }

    // The journal fills two places of the context, so log lines and the progress position end up
    // in one object. The context is built anew on each call, which lets a test change devicePath
    // between two commands.
    commands::CommandContext Context() { return {backend, clock, journal, journal, devicePath}; }

    // The commands, their results shown in `dialogs` as the window shows them (the file dialog
    // of `dialogs` chooses the firmware).
    commands::WriteResult Write(const commands::CommandContext& context,
                                const config::FormFields& fields) {
        commands::WriteResult result = commands::WriteConfiguration(context, fields);
        if (result.refusal) testsupport::ShowRefusal(*result.refusal, dialogs);
        return result;
    }
    commands::ReadResult Read(const commands::CommandContext& context,
                              const config::FormFields& current, const commands::ShowFields& show) {
        commands::ReadResult result = commands::ReadConfiguration(context, current, show);
        // The box is added after the command has returned, so it follows every log line and the
        // "fields shown" event. A version query that failed leaves no value here and therefore no
        // box.
        if (result.version)
            dialogs.PlainBox(text::English(device::FormatFirmwareVersion(*result.version)));
        return result;
    }
    commands::UpgradeResult Upgrade(const commands::CommandContext& context) {
        commands::UpgradeResult result =
            commands::UpgradeFirmware(context, testsupport::ChooserOf(dialogs));
        if (result.refusal) {
            testsupport::ShowRefusal(commands::FirmwareRefusal(*result.refusal), dialogs);
        }
        return result;
    }
    commands::VersionResult Version(const commands::CommandContext& context) {
        commands::VersionResult result = commands::QueryVersion(context);
        if (result.version)
            dialogs.PlainBox(text::English(device::FormatFirmwareVersion(*result.version)));
        return result;
    }
    std::optional<config::FormFields> Open(const std::string& path,
                                           const config::FormFields& current,
                                           const config::Clock& clockUsed, ports::Dialogs& shown,
                                           ports::StatusLog& log) {
        // The parameter `shown` hides the member of the same name: here it is the dialogs that
        // receive a refusal, not the list of shown fields.
        commands::OpenedConfiguration opened =
            commands::OpenConfigurationFile(path, current, clockUsed, log);
        if (!opened) {
            testsupport::ShowRefusal(opened.Error(), shown);
            return std::nullopt;
        }
        return *opened;
    }
    bool Save(const std::string& path, const config::FormFields& fields,
              const config::Clock& clockUsed, ports::Dialogs& shown, ports::StatusLog& log) {
        const commands::SavedConfiguration saved =
            commands::SaveConfigurationFile(path, fields, clockUsed, log);
        if (!saved) testsupport::ShowRefusal(saved.Error(), shown);
        return saved.HasValue();
    }

    // Shows fields as the window would, noting the moment in the journal.
    commands::ShowFields Show() {
        // The function captures the fixture by pointer, so it must not be called after the test
        // ends. Inside it `shown` is the member, which grows by one entry per call.
        return [this](const config::FormFields& fields) {
            shown.push_back(fields);
            journal.events.emplace_back("fields shown");
        };
    }

    // The window's fields at start-up.
    config::FormFields Defaults() const { return config::DefaultFormFields(kNow); }

    // A configuration the device holds, made from fields unlike the window's defaults. Its
    // Weather Underground send rate is 255, more digits than the field takes from the keyboard.
    config::ConfigImage StoredConfiguration() const {
        config::FormFields fields = Defaults();
        fields.Item(FieldId::StationType) = 3;
        fields.Item(FieldId::WeatherService) = 1;
        const std::pair<FieldId, const char*> texts[] = {
            {FieldId::DeviceIp1, "10"},          {FieldId::DeviceIp4, "7"},
            {FieldId::WuStationId, "KXYZ1"},     {FieldId::WuPassword, "secret"},
            {FieldId::AprsUsername, "N0CALL"},   {FieldId::AprsPassword, "12345"},
            {FieldId::AprsServer1Ip1, "57"},     {FieldId::AprsServer1Ip2, "1"},
            {FieldId::AprsServer1Ip3, "2"},      {FieldId::AprsServer1Ip4, "3"},
            {FieldId::AprsServer1Port, "14580"}, {FieldId::AprsComment, "Roof"},
            {FieldId::AprsSendRate, "10"},
        };
        for (const auto& [id, text] : texts) fields.Text(id) = text;
        config::ConfigImage image{};
        // A separate recorder, so that boxes raised while packing would not be counted among those
        // of the command under test.
        testsupport::RecordingDialogs quiet;
        EXPECT_TRUE(testsupport::BuildShowingBoxes(fields, image, clock, quiet));
        // Written into the packed image directly, after the fields were packed and before the
        // checksum is sealed; the other order would leave the checksum stale and a read would end
        // in the checksum error.
        image[78] = 255;  // WuSendRate
        config::SealChecksum(image);
        return image;
    }

    // What a read of `image` shows over `before`.
    static config::FormFields Shown(const config::ConfigImage& image, config::FormFields before) {
        // `before` is a copy that the image's values are laid over. What the image does not show,
        // such as the date fields, keeps the value passed in, so callers must pass the same fields
        // they gave the command.
        EXPECT_TRUE(config::ShowConfigImage(image, before));
        return before;
    }

    testsupport::FixedClock clock{kNow};
    testsupport::TransferJournal journal;
    // Bound to `journal`, which is declared above it and so is constructed first and destroyed
    // last.
    JournalDialogs dialogs{journal};
    std::string devicePath;
    std::vector<config::FormFields> shown;  // every ShowFields call
};

}  // namespace commandstest
