#pragma once
// Compact JSON written straight to a stream. Texts come in as Windows-1252 and go out as UTF-8.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kinreed::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // A member name (plain ASCII); the next value belongs to it.
    void Key(std::string_view name);
    // A Windows-1252 text.
    void String(std::string_view cp1252);
    void Number(int64_t value);

    void Field(std::string_view name, std::string_view cp1252) {
        Key(name);
        String(cp1252);
    }
    void Field(std::string_view name, int64_t value) {
        Key(name);
        Number(value);
    }
    template <class Numbers>
    void NumberArray(std::string_view name, const Numbers& values) {
        Key(name);
        BeginArray();
        for (auto value : values) Number(value);
        EndArray();
    }

private:
    void BeforeValue();

    std::ostream& out_;
    std::vector<bool> empty_;  // per open object or array: nothing written into it yet
    bool afterKey_ = false;
};

// The JSON string literal of a UTF-8 text, quotes included.
std::string JsonQuoted(std::string_view utf8);

}  // namespace kinreed::cli
