// What every fuzz target shares: the input bytes as text, and the rule that bad data may only end in the
// game's typed errors (eng::GameError and the readers' own), never in a crash or a stray exception.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

inline std::string texteEntree(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
