#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/device/DataFolder.hpp"

using namespace engine;

namespace {

// Sets (or unsets) an environment variable for the scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, ChosenThenXdgDataHomeThenHome) {
    EnvVar home("HOME", "/home/player");
    {
        EnvVar xdg("XDG_DATA_HOME", "/srv/data/");
        EXPECT_EQ(DataFolder::Resolve(""), "/srv/data/huck");
        EXPECT_EQ(DataFolder::Resolve("/tmp/elsewhere/"), "/tmp/elsewhere");
        // No choice (an empty one) is the default.
        EXPECT_EQ(DataFolder::Resolve(""), "/srv/data/huck");
        EXPECT_EQ(DataFolder::DefaultPath(), "/srv/data/huck");
    }
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        EnvVar unusable("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::Resolve(""), "/home/player/.local/share/huck");
    }
}
