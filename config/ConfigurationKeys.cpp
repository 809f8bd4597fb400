// The keys of a configuration file one by one.
#include "config/ConfigurationKeys.h"

#include <nlohmann/json.hpp>

#include "config/ConfigFile.h"
#include "config/JsonText.h"
#include "text/NearestName.h"
#include "text/PrintableText.h"

namespace config {

namespace {

using Json = nlohmann::ordered_json;

// The group and the key of "group.key".
std::pair<std::string, std::string> Split(std::string_view path) {
    const std::size_t dot = path.find('.');
    // "aprsIs.sendRate" gives "aprsIs" and "sendRate"; a path without a dot gives an empty key.
    // Later dots stay in the key.
    if (dot == std::string_view::npos) return {std::string(path), ""};
    return {std::string(path.substr(0, dot)), std::string(path.substr(dot + 1))};
}

const Json* Find(const Json& root, std::string_view path) {
    const auto [group, key] = Split(path);
    const auto members = root.find(group);
    // find on a root that is no object returns end(), so such a document also ends here as "not
    // found".
    if (members == root.end() || !members->is_object()) return nullptr;
    const auto value = members->find(key);
    // The pointer leads into `root`, so it holds only while that document lives and is not
    // changed.
    return value == members->end() ? nullptr : &*value;
}

}  // namespace

std::vector<KeyDifference> DiffConfigurations(std::string_view from, std::string_view to) {
    // Parsing throws on text that is not JSON; no exception is caught here, so both texts must be
    // well formed.
    const Json a = Json::parse(from);
    const Json b = Json::parse(to);
    std::vector<KeyDifference> differences;
    for (const std::string& path : ConfigurationKeyPaths()) {
        const Json* before = Find(a, path);
        const Json* after = Find(b, path);
        // Values are compared, not their spelling: 10 and 10.0 count as equal and give no entry.
        if (before == nullptr || after == nullptr || *before == *after) continue;
        // Both values go in as they are, a password's too; the flag is what marks them.
        differences.push_back({path, before->dump(), after->dump(), IsPasswordKey(path)});
    }
    return differences;
}

ports::Expected<ports::Done, std::string> KnownKey(std::string_view path) {
    const std::vector<std::string> paths = ConfigurationKeyPaths();
    if (std::find(paths.begin(), paths.end(), path) != paths.end()) return ports::Done{};
    // The suggestion is sought for the part before "=" only: "aprsIs.sendrate=5" is matched as
    // "aprsIs.sendrate".
    return ports::Fail(TypedKeyText(path) + ": unknown key" +
                       text::DidYouMean(path.substr(0, path.find('=')), paths));
}

std::string TypedKeyText(std::string_view typed) {
    const std::size_t equals = typed.find('=');
    if (equals == std::string_view::npos) return text::Excerpt(typed);
    return text::Excerpt(typed.substr(0, equals)) + "=...";
}

std::string KeyValue(std::string_view json, std::string_view path) {
    const Json root = Json::parse(json);
    const Json* value = Find(root, path);
    // A stored empty text dumps as two quote characters, so it differs from the empty result for a
    // key that is not there.
    return value == nullptr ? "" : value->dump();
}

ports::Expected<std::string, std::string> AssignKeys(std::string_view json,
                                                     const std::vector<KeyAssignment>& changes) {
    Json root = Json::parse(json);
    // Changes apply in order to one document, so the last of two for the same key wins. The first
    // refusal ends the call with no document returned.
    for (const KeyAssignment& change : changes) {
        if (auto known = KnownKey(change.key); !known) return ports::Fail(known.Error());
        const auto [group, key] = Split(change.key);
        // operator[] adds a group or key that is missing, so KnownKey has to run first or a
        // misspelt name would become a new key.
        Json& value = root[group][key];
        // For a key that holds text, null typed bare becomes the text "null", while a value that
        // starts with a quote is parsed as JSON and loses its quotes.
        const bool quoted = change.value.starts_with('"');
        if (value.is_string() && !quoted) {
            // JSON text is UTF-8; the library would refuse to write anything else.
            if (!text::IsUtf8(change.value)) return ports::Fail(change.key + ": not UTF-8 text");
            value = change.value;
            continue;
        }
        try {
            // Takes on whatever type the JSON has, so the next change to the same key is judged by
            // this new type.
            value = Json::parse(change.value);
        } catch (const Json::out_of_range&) {
            // out_of_range derives from Json::exception, so its handler must come first; 1e999
            // ends here.
            return ports::Fail(change.key + ": a number out of range");
        } catch (const Json::exception&) {
            // A password is never quoted back.
            return ports::Fail(change.key + ": not a value: " +
                               (IsPasswordKey(change.key) ? std::string("(withheld)")
                                                          : text::Excerpt(change.value)));
        }
    }
    return JsonText(root, 2) + "\n";
}

}  // namespace config
