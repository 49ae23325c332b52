// Files by name: the text of a name given as a SYMBOL or a STRING, and
// opening, writing and closing a text file for the input/output built-ins
// and the loader. A write or close that fails is never silent.
#pragma once
#include <cstdio>
#include "memory/node.h"

// The print name of a SYMBOL or the text of a STRING; "bad argument type"
// (with the form under evaluation as its value) for anything else.
const char* file_name_text(Node* name);

// Whether the last component of a path (after its last '/') has a period,
// so that the loader leaves the name as it is rather than add ".lsp".
bool file_name_has_extension(const char* name);

// Opens a file in mode "r" or "w"; null when the file cannot be opened.
// A directory is refused in either mode: it opens for reading on this
// system but yields no bytes, which would read as an empty file. The open
// never waits: a named pipe without a writer opens for reading (and reads
// as ended), one without a reader does not open for writing. When no file
// handle is free, one collection closes the files of dropped FILE nodes and
// the open is tried once more.
std::FILE* open_text_file(const char* name, const char* mode);

// Closes a FILE node's file and leaves the node closed; false when the file
// reported a failed write, now or since the last one that was signalled
// (the node is closed either way). The run time's own standard streams are
// detached from the node but kept open, since the console and the fatal
// messages still write to them.
bool close_file_node(Node* file);

// Writes one byte to a file; a failed write (a full device, the file-size
// limit) signals "file write failed" from the built-in that wrote.
void write_file_byte(std::FILE* f, int c);
