// The facts about each node type, in one table indexed by the type's tag:
// its name, which payload fields hold nodes (what the collector walks and
// the heap check inspects), whether it owns storage the sweep releases, the
// keyword TYPE-OF answers, and the name the printer shows for a node that
// has no printed form of its own. A new node type is a row here, its payload in
// node.h, its release in the collector when it owns storage, and its printed
// form.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include "memory/node.h"
#include "memory/globals.h"

// Which payload fields of a node hold nodes.
enum class NodeShape : std::uint8_t {
    INVALID,  // FREE, or no type at all: never reached from a root
    ATOM,     // none
    PAIR,     // `left` and `right`
    VECTOR,   // the `elements` of `right`, `left` their count
};

struct NodeTypeFacts {
    NodeType type;
    const char* name;
    NodeShape shape;
    bool owns_storage;     // text, a file or element storage to release
    Node** keyword;        // what TYPE-OF answers; null for FREE
    const char* identity;  // printed as "#<identity: #address>"; null: a printed form of its own
};

inline constexpr NodeTypeFacts node_type_facts[] = {
    {NodeType::FREE, "FREE", NodeShape::INVALID, false, nullptr, "Free"},
    {NodeType::SUBR, "SUBR", NodeShape::ATOM, false, &k_subr, "Subr"},
    {NodeType::FSUBR, "FSUBR", NodeShape::ATOM, false, &k_fsubr, "FSubr"},
    {NodeType::CONS, "CONS", NodeShape::PAIR, false, &k_cons, nullptr},
    {NodeType::SYMBOL, "SYMBOL", NodeShape::PAIR, false, &k_symbol, nullptr},
    {NodeType::FIXNUM, "FIXNUM", NodeShape::ATOM, false, &k_fixnum, nullptr},
    {NodeType::STRING, "STRING", NodeShape::ATOM, true, &k_string, nullptr},
    {NodeType::OBJECT, "OBJECT", NodeShape::VECTOR, true, &k_object, "Object"},
    {NodeType::FILE_STREAM, "FILE", NodeShape::ATOM, true, &k_file, "File"},
    {NodeType::FLONUM, "FLONUM", NodeShape::ATOM, false, &k_flonum, nullptr},
    {NodeType::ARRAY, "ARRAY", NodeShape::VECTOR, true, &k_array, nullptr},
};

static_assert(std::size(node_type_facts) == NODE_TYPE_LAST + 1, "a row for every node type");
static_assert([] {
    for (std::size_t i = 0; i < std::size(node_type_facts); ++i)
        if (static_cast<std::size_t>(node_type_facts[i].type) != i) return false;
    return true;
}(), "the rows in the order of the tags");

// The row of a tag read from a cell; null for a tag no type has.
inline const NodeTypeFacts* node_type_row(NodeType t) {
    auto i = static_cast<std::size_t>(t);
    return i < std::size(node_type_facts) ? &node_type_facts[i] : nullptr;
}

// The shape of every tag a cell can hold, so that the collector's walk
// reads it with one load.
inline constexpr auto NODE_SHAPES = [] {
    std::array<NodeShape, 256> shapes{};
    for (const NodeTypeFacts& row : node_type_facts) shapes[static_cast<std::size_t>(row.type)] = row.shape;
    return shapes;
}();
static_assert(NodeShape{} == NodeShape::INVALID);

inline NodeShape node_shape(NodeType t) { return NODE_SHAPES[static_cast<std::uint8_t>(t)]; }

// The tags of the types whose nodes own storage, as a mask.
inline constexpr unsigned OWNING_TYPES = [] {
    unsigned mask = 0;
    for (const NodeTypeFacts& row : node_type_facts)
        if (row.owns_storage) mask |= 1u << static_cast<unsigned>(row.type);
    return mask;
}();
