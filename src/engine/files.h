// Whole-file reads and crash-safe writes for the game's own files (options, saved games).
// A write goes to a temporary beside the file and replaces it in one rename, so a crash leaves old or new.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The temporary file written beside a target, or why it could not be written (then nothing is left behind).
struct TemporaryFile {
    std::string path;    // set when written
    std::string error;   // set when not: names the file and the system's reason
};

// Writes `bytes` to a new temporary file in `path`'s folder and flushes it to the disk. `path` is not touched.
// The temporary takes the target's permissions when the target exists, else owner read-write, others read.
TemporaryFile writeTemporaryFile(const std::string& path, std::string_view bytes);

// Renames the temporary over `path` and flushes the folder, so the new name survives a crash.
// nullopt on success, else a message naming the file and the system's reason (the temporary is then removed).
std::optional<std::string> replaceWithTemporary(const std::string& temporaryPath, const std::string& path);

// Both steps: after a crash at any point `path` holds either its old bytes or all of the new ones.
std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes);

// The file's bytes, or nullopt when it cannot be opened or read (a missing file is the usual case).
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace eng
