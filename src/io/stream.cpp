// The four stream operations over NIL, FILE nodes and unnamed streams, and
// the console prompt, written when the first character of a new console
// line is wanted.
#include "io/stream.h"
#include <cstdio>
#include "memory/env_census.h"
#include "eval/errors.h"
#include "memory/protect.h"
#include "io/file_names.h"
#include "memory/symbols.h"
#include "memory/globals.h"

bool at_line_start = true;
std::int16_t read_depth = 0;
std::int64_t output_count = 0;
static int plain_getc(std::FILE* f) { return std::fgetc(f); }
static void plain_putc(int c, std::FILE* f) { std::fputc(c, f); }
ConsoleBytes console_bytes = {plain_getc, plain_putc};

std::uint64_t input_taken = 0;

static void write_prompt() {
    char buf[32];
    if (break_level != 0) {
        std::snprintf(buf, sizeof buf, "%d:", break_level);
        std_puts(buf);
    }
    if (read_depth > 0) {
        std::snprintf(buf, sizeof buf, "%d", read_depth);
        std_puts(buf);
    }
    std_puts("> ");
}

// The queued character at the head of an unnamed stream, or "bad stream".
static Node* queue_head_fixnum(Node* head) {
    if (!consp(head) || !fixnump(car(head))) error_fail("bad stream");
    return car(head);
}

static int stream_take(Node* s) {
    if (s == nullptr) return -1;
    if (s->type == NodeType::CONS) {
        Node* head = car(s);
        if (head == nullptr) return -1;
        int c = fixnum_int16(queue_head_fixnum(head));
        change_car(s, cdr(head));
        if (cdr(head) == nullptr) change_cdr(s, nullptr);
        return c;
    }
    int saved = file_saved_char(s);
    if (saved != NO_SAVED_CHAR) {
        set_file_saved_char(s, NO_SAVED_CHAR);
        return saved;
    }
    std::FILE* f = file_pointer(s);
    if (f == nullptr) return -1;
    bool console = f == stdin;
    if (console && at_line_start) {
        write_prompt();
        at_line_start = false;
    }
    int c = console_bytes.getc(f);
    if (console && (c == '\n' || c == -1)) at_line_start = true;
    return c;
}

int stream_getc(Node* s) {
    int c = stream_take(s);
    if (c != -1) ++input_taken;
    return c;
}

int stream_peek(Node* s) {
    if (s == nullptr) return -1;
    if (s->type == NodeType::CONS) {
        Node* head = car(s);
        if (head == nullptr) return -1;
        return fixnum_int16(queue_head_fixnum(head));
    }
    int c = stream_getc(s);
    set_file_saved_char(s, c);
    return c;
}

void stream_putc(Node* s, int c) {
    ++output_count;
    if (s == nullptr) return;
    if (s->type == NodeType::CONS) {
        // The new cell is linked to the last cell, which must be a CONS.
        if (cdr(s) != nullptr && !consp(cdr(s))) error_fail("bad stream");
        Node* cell = nullptr;
        ProtectMark m = protect_push(&cell);
        cell = make_cons_car(nullptr);
        set_car(cell, make_fixnum(c));
        if (cdr(s) != nullptr)
            change_cdr(cdr(s), cell);
        else
            change_car(s, cell);
        change_cdr(s, cell);
        protect_restore(m);
        return;
    }
    std::FILE* f = file_pointer(s);
    if (f == nullptr) return;
    if (f == stdout || f == stdin)
        console_bytes.putc(c, f);
    else
        write_file_byte(f, c);
}

void stream_puts(Node* s, const char* text) {
    for (const char* p = text; *p != '\0'; ++p) stream_putc(s, static_cast<unsigned char>(*p));
}

void stream_newline(Node* s) { stream_putc(s, '\n'); }

// Console streams that stand in for an unusable global stream. They live
// outside the heap and are never stored in Lisp data.
static Node console_in_node{NodeType::FILE_STREAM, 0, 0, {.file = stdin}, {.saved = NO_SAVED_CHAR}};
static Node console_out_node{NodeType::FILE_STREAM, 0, 0, {.file = stdout}, {.saved = NO_SAVED_CHAR}};

static bool open_file_node(Node* s) { return s->type == NodeType::FILE_STREAM && file_pointer(s) != nullptr; }

// An unnamed stream the system reads must have a well-formed head, one it
// writes a well-formed tail: otherwise every error line or prompt would
// meet "bad stream" again.
static bool readable_queue(Node* s) {
    Node* head = car(s);
    return head == nullptr || (consp(head) && fixnump(car(head)));
}

static bool writable_queue(Node* s) { return cdr(s) == nullptr || consp(cdr(s)); }

Node* std_input() {
    Node* s = symbol_value(s_standard_input);
    if (s == nullptr || open_file_node(s) || (consp(s) && readable_queue(s))) return s;
    return &console_in_node;
}

Node* std_output() {
    Node* s = symbol_value(s_standard_output);
    if (s == nullptr || open_file_node(s) || (consp(s) && writable_queue(s))) return s;
    return &console_out_node;
}

void std_puts(const char* text) { stream_puts(std_output(), text); }

void discard_input_line() {
    if (at_line_start) return;
    Node* in = std_input();
    for (;;) {
        int c = stream_getc(in);
        if (c == '\n' || c == -1) break;
    }
    at_line_start = true;
}
