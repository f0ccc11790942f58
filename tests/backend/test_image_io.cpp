// Pictures written to disk: a write that fails part way leaves the old picture, never a cut one.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "engine/backend/sdl_gles/image_io.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

RgbaImage Noise(int size) {
    RgbaImage image;
    image.width = image.height = size;
    image.pixels.resize(static_cast<std::size_t>(size) * size * 4);
    unsigned x = 12345;
    for (unsigned char& p : image.pixels)
        p = static_cast<unsigned char>((x = x * 1103515245u + 12345u) >> 24);
    return image;
}

TEST(ImageIo, APictureTheDiskCannotHoldLeavesTheOldOneWhole) {
    std::string dir = (fs::temp_directory_path() / "touchline-png-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/shot.png";
    const RgbaImage small = Noise(8);
    ASSERT_EQ(SavePng(path, small), "");
    const auto oldSize = fs::file_size(path);
    // A child's way to a full disk: no file may grow past a few kilobytes.
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &full);
        std::_Exit(SavePng(path, Noise(256)).empty() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write is reported";
    EXPECT_EQ(fs::file_size(path), oldSize);
    const std::optional<RgbaImage> back = LoadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, small.pixels);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "nothing left beside it";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
