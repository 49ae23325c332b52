// File names and opening: the text of a name given as a SYMBOL or a STRING,
// and opening a text file for the input/output built-ins and the loader.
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
// system but yields no bytes, which would read as an empty file.
std::FILE* open_text_file(const char* name, const char* mode);

// Closes a FILE node's file and leaves the node closed. The run time's own
// standard streams are detached from the node but kept open, since the
// console and the fatal messages still write to them.
void close_file_node(Node* file);
