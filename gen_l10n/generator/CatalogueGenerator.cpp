// Turns the text data files of gen_l10n/data into the C++ text catalogue: the abstract AppLocalizations with
// one member per key, one implementation per language and the country and region tables.
//
// Usage: tambrix_l10n_generator <output folder> <data file>...
//
// Each data file is a JSON object with any of:
//   "texts":     { key: { "en": text, "de": text, "es": text, "ja": text, "pt": text }, ... }
//   "messages":  { key: { "params": [ { "name": n, "type": "int" | "text" } ], "en": template, ... }, ... }
//                a template inserts an argument with {name}; every other character is literal
//   "countries": [ { "code": "AF", "key": k, "en": name, "de": ..., ... }, ... ] (fixed texts, in list order)
//   "regions":   { countryCode: [ [ regionCode, name ], ... ], ... }
// The generator refuses data with a missing or empty text, a duplicate key, a fixed text whose line breaks
// differ from the English one, or a template naming an unknown argument, so a gap never reaches the program.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> languages = {"en", "de", "es", "ja", "pt"};

struct Language
{
    std::string code;
    std::string className;
};

const std::vector<Language> languageClasses = {
    {"en", "AppLocalizationsEn"}, {"de", "AppLocalizationsDe"}, {"es", "AppLocalizationsEs"},
    {"ja", "AppLocalizationsJa"}, {"pt", "AppLocalizationsPt"},
};

struct FixedText
{
    std::string key;
    std::map<std::string, std::string> texts;
};

struct Parameter
{
    std::string name;
    bool isInteger = false;
};

// One piece of a message: literal text, or the argument at `argument` when that is not negative.
struct Piece
{
    std::string literal;
    int argument = -1;
};

struct Message
{
    std::string key;
    std::vector<Parameter> params;
    std::map<std::string, std::vector<Piece>> pieces;
};

struct Country
{
    std::string code;
    std::string key;
};

struct Region
{
    std::string code;
    std::string name;
};

struct Catalogue
{
    std::vector<FixedText> texts;
    std::vector<Message> messages;
    std::vector<Country> countries;
    std::vector<std::pair<std::string, std::vector<Region>>> regions;
};

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what);
}

long lineBreaks(const std::string& text)
{
    return std::count(text.begin(), text.end(), '\n');
}

// C++ member names cannot be keywords; such keys get a trailing underscore.
std::string memberName(const std::string& key)
{
    static const std::set<std::string> reserved = {"and", "or", "not", "xor", "delete", "new", "default",
                                                   "case", "class", "int", "bool", "char", "this", "text"};
    return reserved.count(key) ? key + "_" : key;
}

std::string cppLiteral(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '?': out += "\\?"; break; // no accidental trigraph-like sequences
        default: out += c;
        }
    }
    return out + "\"";
}

std::string textOf(const Json& entry, const std::string& language, const std::string& key)
{
    if (!entry.contains(language) || !entry[language].is_string())
        fail("key `" + key + "` has no " + language + " text");
    std::string text = entry[language].get<std::string>();
    if (text.empty())
        fail("key `" + key + "` has an empty " + language + " text");
    return text;
}

std::vector<Piece> parseTemplate(const std::string& text, const std::vector<Parameter>& params, const std::string& key)
{
    std::vector<Piece> pieces;
    std::string literal;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            const auto close = text.find('}', i);
            if (close != std::string::npos) {
                const std::string name = text.substr(i + 1, close - i - 1);
                const auto found = std::find_if(params.begin(), params.end(), [&](const Parameter& p) { return p.name == name; });
                if (found == params.end())
                    fail("message `" + key + "` names the unknown argument {" + name + "}");
                if (!literal.empty())
                    pieces.push_back({literal, -1});
                literal.clear();
                pieces.push_back({"", static_cast<int>(found - params.begin())});
                i = close;
                continue;
            }
        }
        literal += text[i];
    }
    if (!literal.empty())
        pieces.push_back({literal, -1});
    return pieces;
}

void readFile(const std::filesystem::path& path, Catalogue& catalogue, std::set<std::string>& keys)
{
    std::ifstream in(path);
    if (!in)
        fail("cannot read " + path.string());
    Json data;
    try {
        data = Json::parse(in);
    } catch (const std::exception& e) {
        fail(path.string() + ": " + e.what());
    }
    const auto claim = [&](const std::string& key) {
        if (!keys.insert(key).second)
            fail("key `" + key + "` is defined twice (again in " + path.filename().string() + ")");
    };
    if (data.contains("texts")) {
        for (const auto& [key, entry] : data["texts"].items()) {
            claim(key);
            FixedText text{key, {}};
            for (const auto& language : languages)
                text.texts[language] = textOf(entry, language, key);
            for (const auto& language : languages)
                if (lineBreaks(text.texts[language]) != lineBreaks(text.texts["en"]))
                    fail("key `" + key + "`: the " + language + " text has another number of line breaks than the English");
            catalogue.texts.push_back(std::move(text));
        }
    }
    if (data.contains("countries")) {
        for (const auto& entry : data["countries"]) {
            const std::string key = entry.at("key").get<std::string>();
            claim(key);
            FixedText text{key, {}};
            for (const auto& language : languages)
                text.texts[language] = textOf(entry, language, key);
            catalogue.texts.push_back(std::move(text));
            catalogue.countries.push_back({entry.at("code").get<std::string>(), key});
        }
    }
    if (data.contains("messages")) {
        for (const auto& [key, entry] : data["messages"].items()) {
            claim(key);
            Message message{key, {}, {}};
            for (const auto& param : entry.at("params")) {
                const std::string type = param.at("type").get<std::string>();
                if (type != "int" && type != "text")
                    fail("message `" + key + "`: unknown parameter type " + type);
                message.params.push_back({param.at("name").get<std::string>(), type == "int"});
            }
            for (const auto& language : languages)
                message.pieces[language] = parseTemplate(textOf(entry, language, key), message.params, key);
            catalogue.messages.push_back(std::move(message));
        }
    }
    if (data.contains("regions")) {
        for (const auto& [country, rows] : data["regions"].items()) {
            std::vector<Region> regions;
            for (const auto& row : rows)
                regions.push_back({row.at(0).get<std::string>(), row.at(1).get<std::string>()});
            catalogue.regions.emplace_back(country, std::move(regions));
        }
    }
}

std::string parameterList(const Message& message, const std::vector<bool>* used = nullptr)
{
    std::string out;
    for (std::size_t i = 0; i < message.params.size(); ++i) {
        if (i > 0)
            out += ", ";
        if (used != nullptr && !(*used)[i])
            out += "[[maybe_unused]] ";
        out += message.params[i].isInteger ? "int " : "const QString& ";
        out += message.params[i].name;
    }
    return out;
}

void writeIfChanged(const std::filesystem::path& path, const std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream existing;
        existing << in.rdbuf();
        if (existing.str() == content)
            return;
    }
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out)
        fail("cannot write " + path.string());
}

const char* const banner = "// Generated by tambrix_l10n_generator from gen_l10n/data. Do not edit.\n";

std::string catalogueHeader(const Catalogue& catalogue)
{
    std::ostringstream h;
    h << banner << "#pragma once\n\n#include <QString>\n\n#include <cstddef>\n#include <cstdint>\n#include <optional>\n#include <string_view>\n\nclass QWidget;\n\n";
    h << "// Every fixed text of the catalogue, in the order of the data files.\n";
    h << "enum class TextKey : std::uint16_t\n{\n";
    for (const auto& text : catalogue.texts)
        h << "    " << memberName(text.key) << ",\n";
    h << "};\n\n";
    h << "// The text catalogue: every user-visible text under its key, in one language. Fixed texts are read-only\n"
         "// members; messages build their text from their arguments by plain concatenation (integers in plain\n"
         "// decimal). The implementations per language hold no state.\n";
    h << "class AppLocalizations\n{\npublic:\n";
    h << "    static constexpr std::size_t fixedTextCount = " << catalogue.texts.size() << ";\n";
    h << "    static constexpr std::size_t messageCount = " << catalogue.messages.size() << ";\n\n";
    h << "    virtual ~AppLocalizations() = default;\n\n";
    h << "    // The catalogue of the localisation scope above `context` (LocalizationScope), or null when there is none.\n";
    h << "    static const AppLocalizations* of(const QWidget* context);\n\n";
    h << "    // The language code of this catalogue (\"en\", \"de\", \"es\", \"ja\" or \"pt\").\n";
    h << "    virtual const char* languageCode() const = 0;\n\n";
    h << "    QString text(TextKey key) const;\n";
    h << "    static std::string_view keyName(TextKey key);\n";
    h << "    static std::optional<TextKey> keyNamed(std::string_view name);\n\n";
    for (const auto& text : catalogue.texts)
        h << "    QString " << memberName(text.key) << "() const { return text(TextKey::" << memberName(text.key) << "); }\n";
    h << "\n";
    for (const auto& message : catalogue.messages)
        h << "    virtual QString " << memberName(message.key) << "(" << parameterList(message) << ") const = 0;\n";
    h << "\nprotected:\n    // The UTF-8 texts of this language, indexed by TextKey.\n";
    h << "    virtual const char* const* texts() const = 0;\n};\n";
    return h.str();
}

std::string catalogueSource(const Catalogue& catalogue)
{
    std::ostringstream s;
    s << banner << "#include \"AppLocalizations.h\"\n\n#include <array>\n\nnamespace {\n\n";
    s << "constexpr std::array<std::string_view, " << catalogue.texts.size() << "> keyNames = {\n";
    for (const auto& text : catalogue.texts)
        s << "    \"" << text.key << "\",\n";
    s << "};\n\n} // namespace\n\n";
    s << "QString AppLocalizations::text(TextKey key) const\n{\n"
         "    return QString::fromUtf8(texts()[static_cast<std::size_t>(key)]);\n}\n\n";
    s << "std::string_view AppLocalizations::keyName(TextKey key)\n{\n"
         "    return keyNames[static_cast<std::size_t>(key)];\n}\n\n";
    s << "std::optional<TextKey> AppLocalizations::keyNamed(std::string_view name)\n{\n"
         "    for (std::size_t i = 0; i < keyNames.size(); ++i)\n"
         "        if (keyNames[i] == name)\n"
         "            return static_cast<TextKey>(i);\n"
         "    return std::nullopt;\n}\n";
    return s.str();
}

std::string languageHeader(const Catalogue& catalogue, const Language& language)
{
    std::ostringstream h;
    h << banner << "#pragma once\n\n#include \"AppLocalizations.h\"\n\n";
    h << "// The texts in language \"" << language.code << "\".\n";
    h << "class " << language.className << " final : public AppLocalizations\n{\npublic:\n";
    h << "    const char* languageCode() const override { return \"" << language.code << "\"; }\n\n";
    for (const auto& message : catalogue.messages)
        h << "    QString " << memberName(message.key) << "(" << parameterList(message) << ") const override;\n";
    h << "\nprotected:\n    const char* const* texts() const override;\n};\n";
    return h.str();
}

std::string languageSource(const Catalogue& catalogue, const Language& language)
{
    std::ostringstream s;
    s << banner << "#include \"" << language.className << ".h\"\n\n#include <array>\n\nnamespace {\n\n";
    s << "constexpr std::array<const char*, " << catalogue.texts.size() << "> textTable = {\n";
    for (const auto& text : catalogue.texts)
        s << "    " << cppLiteral(text.texts.at(language.code)) << ", // " << text.key << "\n";
    s << "};\n\n} // namespace\n\n";
    s << "const char* const* " << language.className << "::texts() const\n{\n    return textTable.data();\n}\n";
    for (const auto& message : catalogue.messages) {
        const auto& pieces = message.pieces.at(language.code);
        std::vector<bool> used(message.params.size(), false);
        for (const auto& piece : pieces)
            if (piece.argument >= 0)
                used[static_cast<std::size_t>(piece.argument)] = true;
        s << "\nQString " << language.className << "::" << memberName(message.key) << "(" << parameterList(message, &used)
          << ") const\n{\n    QString result;\n";
        for (const auto& piece : pieces) {
            if (piece.argument < 0) {
                s << "    result += QString::fromUtf8(" << cppLiteral(piece.literal) << ");\n";
            } else {
                const auto& param = message.params[static_cast<std::size_t>(piece.argument)];
                if (param.isInteger)
                    s << "    result += QString::number(" << param.name << ");\n";
                else
                    s << "    result += " << param.name << ";\n";
            }
        }
        s << "    return result;\n}\n";
    }
    return s.str();
}

std::string locationHeader(const Catalogue& catalogue)
{
    std::ostringstream h;
    h << banner << "#pragma once\n\n#include \"AppLocalizations.h\"\n\n#include <array>\n#include <span>\n#include <string_view>\n\n";
    h << "// The fixed location tables: the countries of the location list, each with its two-letter code and the\n"
         "// key of its localised name, and the regions (code and a name that is the same in every language) of the\n"
         "// countries that have a region list.\n";
    h << "class LocationTables\n{\npublic:\n";
    h << "    struct CountryEntry\n    {\n        std::string_view code;\n        TextKey name;\n    };\n\n";
    h << "    struct RegionEntry\n    {\n        std::string_view code;\n        std::string_view name;\n    };\n\n";
    h << "    static constexpr std::size_t countryCount = " << catalogue.countries.size() << ";\n\n";
    h << "    // Every country in the order of the location list.\n";
    h << "    static const std::array<CountryEntry, countryCount>& countries();\n";
    h << "    // The regions of the country whose code equals `countryCode` exactly; empty for every other code.\n";
    h << "    static std::span<const RegionEntry> regions(std::string_view countryCode);\n};\n";
    return h.str();
}

std::string locationSource(const Catalogue& catalogue)
{
    std::ostringstream s;
    s << banner << "#include \"LocationTables.h\"\n\nnamespace {\n\n";
    s << "constexpr std::array<LocationTables::CountryEntry, " << catalogue.countries.size() << "> countryTable = {{\n";
    for (const auto& country : catalogue.countries)
        s << "    {" << cppLiteral(country.code) << ", TextKey::" << memberName(country.key) << "},\n";
    s << "}};\n";
    for (const auto& [country, regions] : catalogue.regions) {
        s << "\nconstexpr std::array<LocationTables::RegionEntry, " << regions.size() << "> regions" << country << " = {{\n";
        for (const auto& region : regions)
            s << "    {" << cppLiteral(region.code) << ", " << cppLiteral(region.name) << "},\n";
        s << "}};\n";
    }
    s << "\n} // namespace\n\n";
    s << "const std::array<LocationTables::CountryEntry, LocationTables::countryCount>& LocationTables::countries()\n{\n"
         "    return countryTable;\n}\n\n";
    s << "std::span<const LocationTables::RegionEntry> LocationTables::regions([[maybe_unused]] std::string_view countryCode)\n{\n";
    for (const auto& [country, regions] : catalogue.regions)
        s << "    if (countryCode == " << cppLiteral(country) << ")\n        return regions" << country << ";\n";
    s << "    return {};\n}\n";
    return s.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output folder> <data file>...\n";
        return 2;
    }
    try {
        Catalogue catalogue;
        std::set<std::string> keys;
        for (int i = 2; i < argc; ++i)
            readFile(argv[i], catalogue, keys);
        for (const auto& [country, regions] : catalogue.regions)
            if (std::none_of(catalogue.countries.begin(), catalogue.countries.end(), [&](const Country& c) { return c.code == country; }))
                fail("regions given for the unknown country " + country);

        const std::filesystem::path out = argv[1];
        std::filesystem::create_directories(out);
        writeIfChanged(out / "AppLocalizations.h", catalogueHeader(catalogue));
        writeIfChanged(out / "AppLocalizations.cpp", catalogueSource(catalogue));
        for (const auto& language : languageClasses) {
            writeIfChanged(out / (language.className + ".h"), languageHeader(catalogue, language));
            writeIfChanged(out / (language.className + ".cpp"), languageSource(catalogue, language));
        }
        writeIfChanged(out / "LocationTables.h", locationHeader(catalogue));
        writeIfChanged(out / "LocationTables.cpp", locationSource(catalogue));
    } catch (const std::exception& e) {
        std::cerr << "tambrix_l10n_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
