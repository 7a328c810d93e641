// POSIX file writes with fsync on the file and its folder: the write survives a crash or a power cut
// only when both the data and the rename are on the disk.
#include "engine/files.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// Reads errno, so it must be called before any other call can overwrite it.
std::string failure(std::string_view what, const std::string& path) {
    return std::string(what) + " \"" + path + "\": " + std::strerror(errno);
}

// "saves/a.sav" gives "saves", "a.sav" gives ".", and "/a.sav" gives "/".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A file descriptor closed when it leaves scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up the descriptor first so the destructor will not close it twice. The result matters
    // because close can report a failed write.
    bool close() { const int fd = fd_; fd_ = -1; return ::close(fd) == 0; }
private:
    int fd_;
};

// A write may take only part of the bytes. For 10 bytes, a return of 4 leaves 6 for the next pass.
// An interrupted call is retried; a zero or any other error fails.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Keeps all permission bits of an existing target (07777), else uses 0644 for a new file.
mode_t modeFor(const std::string& path) {
    struct stat existing {};
    return ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
}

}  // namespace

TemporaryFile writeTemporaryFile(const std::string& path, std::string_view bytes) {
    // mkstemp replaces the XXXXXX in place, so the temporary sits in the target's folder, where a
    // rename can replace the target in one step.
    std::string temporary = path + ".XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) return {{}, failure("Cannot create a temporary file beside", path)};
    // The steps short-circuit in order. The fchmod is needed because mkstemp creates the file
    // owner-only.
    const bool written = ::fchmod(fd.get(), modeFor(path)) == 0 && writeAll(fd.get(), bytes) &&
                         ::fsync(fd.get()) == 0 && fd.close();
    if (!written) {
        // The message is built before unlink, so it carries the failed write's errno, not
        // unlink's.
        TemporaryFile failed{{}, failure("Cannot write", temporary)};
        ::unlink(temporary.c_str());
        return failed;
    }
    return {temporary, {}};
}

std::optional<std::string> replaceWithTemporary(const std::string& temporaryPath, const std::string& path) {
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        std::string message = failure("Cannot replace", path);
        ::unlink(temporaryPath.c_str());
        return message;
    }
    const std::string folder = folderOf(path);
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    // If this fails, the rename has already happened: the new bytes are in place, but an error is
    // still returned.
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) return failure("Cannot flush the folder", folder);
    return std::nullopt;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes) {
    const TemporaryFile temporary = writeTemporaryFile(path, bytes);
    if (!temporary.error.empty()) return temporary.error;
    return replaceWithTemporary(temporary.path, path);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail, not bad, so only a real read error returns nullopt.
    if (file.bad()) return std::nullopt;
    return bytes;
}

}  // namespace eng
