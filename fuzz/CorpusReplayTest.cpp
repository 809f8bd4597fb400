// Replays every file of every fuzz target's corpus (fuzz/corpus/<target>/) through the same entry
// point libFuzzer calls, with the normal compiler: a finding added to a corpus stays fixed. A
// target's dictionary (fuzz/dict/<target>.dict) is checked against what it stands for, and its
// words go through the target too, alone and inside each file of the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigFile.h"
#include "config/WindowDefaults.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = ZEPTU_FUZZ_CORPUS;
const fs::path kDictionaries = ZEPTU_FUZZ_DICTIONARIES;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `bytes` through `target`; a broken property is a failure.
void Replay(const zeptufuzz::Target& target, const std::vector<std::uint8_t>& bytes) {
    // An empty vector's data() may be null; libFuzzer passes a valid pointer.
    const std::uint8_t none = 0;
    try {
        EXPECT_EQ(target.entry(bytes.empty() ? &none : bytes.data(), bytes.size()), 0);
    } catch (const zeptufuzz::Broken& broken) {
        ADD_FAILURE() << broken.what();
    }
}

// The files of `target`'s corpus, in name order.
std::vector<fs::path> CorpusFiles(const std::string& target) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus / target)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The words of a libFuzzer dictionary, in its order: each line `name="word"` (escapes \\, \"
// and \xNN), other than blank lines and comments. A line of another form fails the test.
std::vector<std::string> DictionaryWords(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        const std::size_t open = line.find("=\"");
        if (open == std::string::npos || open == 0 || line.back() != '"' ||
            line.size() < open + 3) {
            ADD_FAILURE() << path << ": not a dictionary line: " << line;
            continue;
        }
        const std::string quoted = line.substr(open + 2, line.size() - open - 3);
        std::string word;
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] != '\\') {
                word += quoted[i];
            } else if (i + 1 < quoted.size() && quoted[i + 1] == 'x' && i + 3 < quoted.size()) {
                word += static_cast<char>(std::stoi(quoted.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else if (i + 1 < quoted.size()) {
                word += quoted[++i];
            }
        }
        words.push_back(word);
    }
    return words;
}

TEST(CorpusReplay, EveryTargetHasASeedCorpusAndEveryCorpusATarget) {
    std::set<std::string> registered;
    for (const zeptufuzz::Target& target : zeptufuzz::Targets()) registered.insert(target.name);
    ASSERT_FALSE(registered.empty());
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus)) {
        if (entry.is_directory() && !fs::is_empty(entry.path())) {
            folders.insert(entry.path().filename().string());
        }
    }
    EXPECT_EQ(folders, registered);
}

TEST(CorpusReplay, EveryFileRunsThroughItsTargetWithoutABrokenProperty) {
    for (const zeptufuzz::Target& target : zeptufuzz::Targets()) {
        for (const fs::path& file : CorpusFiles(target.name)) {
            SCOPED_TRACE(target.name + "/" + file.filename().string());
            Replay(target, ReadBytes(file));
        }
    }
}

// The JSON target's dictionary holds the configuration file's words, as the field table and the
// window's boxes make them: every group and key, the header's words, the items, the literals and
// the punctuation; nothing more, nothing twice.
TEST(CorpusReplay, TheJsonDictionaryHoldsTheWordsOfTheFormat) {
    std::set<std::string> expected = {"\"format\"",
                                      "\"version\"",
                                      "\"zeptu-configuration\"",
                                      "\"withheld\"",
                                      "true",
                                      "false",
                                      "null",
                                      "{",
                                      "}",
                                      "[",
                                      "]",
                                      ":",
                                      ",",
                                      "\""};
    for (const std::string& path : config::ConfigurationKeyPaths()) {
        const std::size_t dot = path.find('.');
        expected.insert("\"" + path.substr(0, dot) + "\"");
        expected.insert("\"" + path.substr(dot + 1) + "\"");
    }
    for (const std::string_view item : config::kStationTypeItems) {
        expected.insert("\"" + std::string(item) + "\"");
    }
    for (const std::string_view item : config::kWeatherServiceItems) {
        expected.insert("\"" + std::string(item) + "\"");
    }
    const std::vector<std::string> words = DictionaryWords(kDictionaries / "config-json.dict");
    const std::set<std::string> held(words.begin(), words.end());
    EXPECT_EQ(held.size(), words.size()) << "a word stands twice";
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(expected.begin(), expected.end(), held.begin(), held.end(),
                        std::back_inserter(missing));
    std::set_difference(held.begin(), held.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_EQ(missing, std::vector<std::string>()) << "words the dictionary lacks";
    EXPECT_EQ(extra, std::vector<std::string>()) << "words the format does not have";
}

// Every dictionary belongs to a target, and its words go through the target alone and put into
// the middle of each file of the target's corpus.
TEST(CorpusReplay, EveryDictionaryWordRunsThroughItsTarget) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kDictionaries)) {
        const std::string name = entry.path().stem().string();
        const auto& targets = zeptufuzz::Targets();
        const auto target = std::find_if(targets.begin(), targets.end(),
                                         [&](const auto& known) { return known.name == name; });
        ASSERT_NE(target, targets.end()) << entry.path() << " names no target";
        ASSERT_EQ(entry.path().extension(), ".dict");
        const std::vector<fs::path> files = CorpusFiles(name);
        for (const std::string& word : DictionaryWords(entry.path())) {
            SCOPED_TRACE(name + ": " + word);
            Replay(*target, {word.begin(), word.end()});
            for (const fs::path& file : files) {
                std::vector<std::uint8_t> bytes = ReadBytes(file);
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2),
                             word.begin(), word.end());
                Replay(*target, bytes);
            }
        }
    }
}

}  // namespace
