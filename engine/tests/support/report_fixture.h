// Report test helpers: an owning options handle and the expected files of
// engine/tests/data.
#pragma once

#include "kelvaro/engine.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace kelvaro::test {

struct OptionsDeleter {
    void operator()(kv_options* o) const { options_free(o); }
};
using OptionsPtr = std::unique_ptr<kv_options, OptionsDeleter>;

// The bytes of engine/tests/data/<name>.
inline std::string readExpected(const std::string& name) {
    std::ifstream in(std::string(KELVARO_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `text` with every `from` replaced by `to`.
inline std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace kelvaro::test
