#pragma once

#include <string>
#include <vector>

// One table of built-in rows: its name, its columns and the rows' values as texts, column by column.
struct BuiltInTable
{
    std::string name;
    std::vector<std::string> columns;
    const std::vector<std::vector<const char*>>& rows;
};

// The built-in kit content: 5 libraries, 5 drum kits, 25 sounds, 67 pads, 86 pad sounds, 86 parts and
// 469 samples, with fixed ids so that every reseed writes the same rows.
class BuiltInRows
{
public:
    // The tables in an order that satisfies the foreign keys.
    static const std::vector<BuiltInTable>& tables();
};
