#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store/data_dir.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets or clears environment variables for one scope.
class EnvGuard {
public:
    EnvGuard() = default;
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    void Set(const char* name, const char* value) {
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name);
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(UserDataDir, PrefersTheOverrideThenXdgThenHome) {
    std::string tmp = (fs::temp_directory_path() / "touchline-datadir-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmp.data()), nullptr);
    const fs::path root = tmp;
    const std::string xdg = (root / "xdg").string();
    const std::string home = (root / "home").string();
    const fs::path fromHome = root / "home" / ".local" / "share" / "touchline";
    struct Case {
        const char* name;
        std::optional<fs::path> overrideDir;
        const char* xdg;
        fs::path expected;
    };
    const Case cases[] = {
        {"override", root / "chosen" / "here", xdg.c_str(), root / "chosen" / "here"},
        {"XDG_DATA_HOME", std::nullopt, xdg.c_str(), root / "xdg" / "touchline"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "relative/dir", fromHome},
        {"empty XDG_DATA_HOME is ignored", std::nullopt, "", fromHome},
        {"no XDG_DATA_HOME", std::nullopt, nullptr, fromHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "home");
        EnvGuard env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", home.c_str());
        const fs::path dir = UserDataDir(c.overrideDir);
        EXPECT_EQ(dir, c.expected);
        EXPECT_TRUE(fs::is_directory(dir));
    }
    EXPECT_FALSE(fs::exists("relative"));
    fs::remove_all(root);
}

}  // namespace
