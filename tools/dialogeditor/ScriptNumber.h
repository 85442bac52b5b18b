// A number as a resource script writes it.
#pragma once

#include <optional>
#include <string>

// Decimal, 0x hexadecimal or 0 octal, with an optional sign and L or U
// suffixes; nullopt for anything else (a name, an expression).
std::optional<long> ScriptNumber(const std::string& text);
