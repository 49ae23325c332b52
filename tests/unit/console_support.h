// Headless console fixture: a fresh interpreter screen and keyboard, Lisp
// evaluation from text, and the screen read back as text.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include "eval/eval.h"
#include "memory/protect.h"
#include "io/reader.h"
#include "io/stream.h"
#include "pc/console.h"
#include "platform/adapter.h"
#include "platform/headless.h"
#include "support.h"

// Row r of the emulated screen, trailing blanks removed.
inline std::string screen_row(int r) {
    std::string s;
    for (int c = 0; c < platform::TEXT_COLS; ++c)
        s += static_cast<char>(platform::adapter().text[r][c].ch);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Reads one expression from the text and evaluates it.
inline Node* eval_text(const char* text) {
    Node *stream = nullptr, *form = nullptr;
    ProtectMark m = protect_push(&stream, &form);
    stream = make_cons(nullptr, nullptr);
    for (const char* p = text; *p; ++p) stream_putc(stream, static_cast<unsigned char>(*p));
    Node* value = nullptr;
    if (read_expr(stream, &form, false)) value = eval_form(form);
    protect_restore(m);
    return value;
}

// Every test starts with the interpreter ready, the banner on row 0, the
// cursor at the start of row 1 and no keys.
class HeadlessConsole : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_interpreter();
        platform::headless_reset();
        console_start("BANNER");
        eval_text("(SET-INVERSE NIL)");
        at_line_start = true;
    }
    static int cursor_row() { return platform::adapter().cursor_row; }
    static int cursor_col() { return platform::adapter().cursor_col; }
};
