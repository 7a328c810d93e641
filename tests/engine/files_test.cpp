// Crash-safe writes in a temporary folder: a write replaces the whole file, a write stopped before its rename
// leaves the old bytes readable, and a folder that cannot be written gives a message naming the file.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "engine/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder. The members are initialised in declaration order, which
// matters because folder refers to temp and file is built from folder.
class FilesTest : public ::testing::Test {
protected:
    const TempFolder temp{"files"};
    const fs::path& folder = temp.path();
    const std::string file = (folder / "config.dat").string();

    // Counts the folder's entries; used to prove that no temporary file was left behind.
    size_t filesInFolder() const { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); }
};

TEST_F(FilesTest, AWriteCreatesThenReplacesTheWholeFile) {
    EXPECT_EQ(eng::readWholeFile(file), std::nullopt);
    // The explicit length of 16 keeps the embedded \0 and \xFF: "life=3\r\n" is 8 bytes, \0 makes
    // 9, "binary" makes 15, and \xFF makes 16. Built from a plain char pointer, the string would
    // stop at the \0.
    const std::string bytes("life=3\r\n\0binary\xFF", 16);
    ASSERT_EQ(eng::writeFileAtomically(file, bytes), std::nullopt);
    EXPECT_EQ(eng::readWholeFile(file), bytes);
    // Writing shorter content, then empty content, shows that no old bytes survive past the new
    // end.
    ASSERT_EQ(eng::writeFileAtomically(file, "short"), std::nullopt);
    EXPECT_EQ(eng::readWholeFile(file), "short");
    ASSERT_EQ(eng::writeFileAtomically(file, ""), std::nullopt);
    EXPECT_EQ(eng::readWholeFile(file), "");
    EXPECT_EQ(filesInFolder(), 1u);   // no temporary left behind
}

TEST_F(FilesTest, AWriteStoppedBeforeItsRenameLeavesTheOldBytes) {
    ASSERT_EQ(eng::writeFileAtomically(file, "old"), std::nullopt);
    // Calling writeTemporaryFile alone stands for a write stopped before its rename. The target
    // keeps "old", and the temporary sits beside it in the same folder.
    const eng::TemporaryFile temporary = eng::writeTemporaryFile(file, "new and longer");
    ASSERT_EQ(temporary.error, "");
    EXPECT_EQ(fs::path(temporary.path).parent_path(), folder);
    EXPECT_EQ(eng::readWholeFile(file), "old");
    EXPECT_EQ(eng::readWholeFile(temporary.path), "new and longer");
    ASSERT_EQ(eng::replaceWithTemporary(temporary.path, file), std::nullopt);
    EXPECT_EQ(eng::readWholeFile(file), "new and longer");
    EXPECT_FALSE(fs::exists(temporary.path));
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
    ASSERT_EQ(eng::writeFileAtomically(file, "old"), std::nullopt);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(eng::writeFileAtomically(file, "new"), std::nullopt);
    // The owner-only read and write permissions set before the replacement must carry over to the
    // new file exactly.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, AnUnwritableFolderGivesAMessageNamingTheFile) {
    // A regular file named plain makes plain/config.dat unreachable. The message must contain the
    // full path and the system's "Not a directory" text, and no file may appear at that path.
    std::ofstream(folder / "plain") << "a file, not a folder";
    const std::string inside = (folder / "plain" / "config.dat").string();
    const auto message = eng::writeFileAtomically(inside, "life=3");
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find(inside), std::string::npos) << *message;
    EXPECT_NE(message->find("Not a directory"), std::string::npos) << *message;
    EXPECT_EQ(eng::readWholeFile(inside), std::nullopt);
}

TEST_F(FilesTest, AFailedRenameRemovesTheTemporary) {
    const eng::TemporaryFile temporary = eng::writeTemporaryFile(file, "bytes");
    ASSERT_EQ(temporary.error, "");
    fs::create_directories(folder / "taken" / "child");   // a non-empty folder cannot be renamed over
    const auto message = eng::replaceWithTemporary(temporary.path, (folder / "taken").string());
    ASSERT_TRUE(message.has_value());
    // Even when the rename fails, the temporary file must not remain on disk.
    EXPECT_FALSE(fs::exists(temporary.path));
}

}  // namespace
