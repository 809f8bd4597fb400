// Replays every file of every fuzz target's corpus (fuzz/corpus/<target>/) through the same entry
// point libFuzzer calls, with the normal compiler: a finding added to a corpus stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = ZEPTU_FUZZ_CORPUS;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(kCorpus / target.name)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            SCOPED_TRACE(target.name + "/" + file.filename().string());
            const std::vector<std::uint8_t> bytes = ReadBytes(file);
            // An empty vector's data() may be null; libFuzzer passes a valid pointer.
            const std::uint8_t none = 0;
            try {
                EXPECT_EQ(target.entry(bytes.empty() ? &none : bytes.data(), bytes.size()), 0);
            } catch (const zeptufuzz::Broken& broken) {
                ADD_FAILURE() << broken.what();
            }
        }
    }
}

}  // namespace
