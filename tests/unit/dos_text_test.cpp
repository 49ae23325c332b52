// Files read as DOS text through the console driver's file input: CR LF is
// one newline, a lone CR stays, a Ctrl-Z ends the file for good; and the
// rule that gives a name without a period the .lsp extension.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include "io/file_names.h"
#include "pc/console.h"

namespace {

std::vector<int> read_all(const std::string& bytes, int reads) {
    std::FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    std::vector<int> got;
    for (int i = 0; i < reads; ++i) got.push_back(console_getc(f));
    std::fclose(f);
    return got;
}

TEST(DosText, LineEndsAndTheEndOfFileByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> read;
    } cases[] = {
        {"CR LF is one newline", "a\r\nb\r\n", {'a', '\n', 'b', '\n', -1}},
        {"a lone CR stays", "a\rb\r", {'a', '\r', 'b', '\r', -1}},
        {"CR CR LF", "\r\r\n", {'\r', '\n', -1}},
        {"LF alone is a newline", "a\nb", {'a', '\n', 'b', -1}},
        {"Ctrl-Z ends the file, and stays its end", "ab\x1a" "cd", {'a', 'b', -1, -1, -1}},
        {"CR before Ctrl-Z", "a\r\x1a" "b", {'a', '\r', -1, -1}},
        {"other control bytes and 255 pass", std::string("\x01\x00\xff\x1b", 4), {1, 0, 255, 27, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_all(c.bytes, static_cast<int>(c.read.size())), c.read) << c.name;
}

TEST(DosText, ExtensionRuleLooksAtTheLastComponent) {
    struct {
        const char* name;
        bool has;
    } cases[] = {{"util", false}, {"util.lsp", true}, {"../lib/util", false}, {"./util", false},
                 {"../lib/util.l", true}, {"dir.d/prog", false}, {"/a.b/c.d/e", false},
                 {".hidden", true}, {"a/.b", true}};
    for (auto& c : cases) EXPECT_EQ(file_name_has_extension(c.name), c.has) << c.name;
}

}  // namespace
