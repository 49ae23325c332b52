// Unnamed streams for tests of the reader and the printer: one filled with
// a text, the text written to one, and a thread with the interpreter's large
// stack for walks into deep structures.
#pragma once
#include <gtest/gtest.h>
#include <pthread.h>
#include <functional>
#include <string>
#include <string_view>
#include "eval/protect.h"
#include "io/stream.h"
#include "memory/node.h"

// Makes *s, a registered variable, an unnamed stream holding the text.
inline void fill_stream(Node** s, std::string_view text) {
    *s = make_cons(nullptr, nullptr);
    for (unsigned char c : text) stream_putc(*s, c);
}

// Takes every character queued in an unnamed stream.
inline std::string drain_stream(Node* s) {
    std::string out;
    for (int c; (c = stream_getc(s)) != -1;) out += static_cast<char>(c);
    return out;
}

// Runs fn on a thread whose stack is as large as the interpreter's.
inline void run_on_large_stack(const std::function<void()>& fn) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::size_t{512} << 20);
    pthread_t thread;
    auto body = [](void* p) -> void* {
        (*static_cast<const std::function<void()>*>(p))();
        return nullptr;
    };
    if (pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&fn)) == 0)
        pthread_join(thread, nullptr);
    else
        ADD_FAILURE() << "no thread with a large stack";
    pthread_attr_destroy(&attr);
}
