/*
 * Converts table rows to bytes and back, with one overload of Read and Write per kind of column.
 * Both directions walk the same Columns() tuple, so its order is the file's order. ReadRow takes a
 * single row: the name, array flag and count that WriteSheet puts first must have been read by
 * then.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "base/bytes.h"
#include "core/tables/table_data.h"

/// The encoding of the game-data file: a run of sheets, each its name, whether its rows are grouped, and the rows.
namespace plinth::TableFile {

// Nothing in the stream marks a column's type, so each Read must consume just what the matching
// Write puts out.
inline void Read(ByteReader& in, int& value) { value = in.ReadInt32(); }
inline void Read(ByteReader& in, float& value) { value = in.ReadFloat(); }
inline void Read(ByteReader& in, bool& value) { value = in.ReadBool(); }
inline void Read(ByteReader& in, std::string& value) { value = in.ReadString(); }
inline void Read(ByteReader& in, TextKey& value) { value.key = in.ReadString(); }

// Enums travel as their numbers, so renumbering an enumerator changes what existing files mean.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(ByteReader& in, Enum& value) { value = static_cast<Enum>(in.ReadInt32()); }

template <class Item>
void Read(ByteReader& in, std::vector<Item>& items) {
    items.resize(in.ReadCount());
    for (Item& item : items) Read(in, item);
}

template <ITableData Row>
Row ReadRow(ByteReader& in) {
    Row row;
    // The tuple holds references into the row, and the comma fold fills them strictly from left to
    // right.
    std::apply([&](auto&... column) { (Read(in, column), ...); }, row.Columns());
    return row;
}

inline void Write(ByteWriter& out, int value) { out.WriteInt32(value); }
inline void Write(ByteWriter& out, float value) { out.WriteFloat(value); }
inline void Write(ByteWriter& out, bool value) { out.WriteBool(value); }
inline void Write(ByteWriter& out, const std::string& value) { out.WriteString(value); }
inline void Write(ByteWriter& out, const TextKey& value) { out.WriteString(value.key); }

template <class Enum>
requires std::is_enum_v<Enum>
void Write(ByteWriter& out, Enum value) { out.WriteInt32(static_cast<int>(value)); }

template <class Item>
void Write(ByteWriter& out, const std::vector<Item>& items) {
    out.WriteCount(items.size());
    for (const Item& item : items) Write(out, item);
}

// For an array sheet, a group's head must come before its followers in `rows`, as grouping goes by
// order alone.
template <ITableData Row>
void WriteSheet(ByteWriter& out, const std::vector<Row>& rows, bool isArray = false) {
    out.WriteString(Row::kSheet);
    out.WriteBool(isArray);
    out.WriteCount(rows.size());
    for (const Row& row : rows) std::apply([&](const auto&... column) { (Write(out, column), ...); }, row.Columns());
}

}  // namespace plinth::TableFile
