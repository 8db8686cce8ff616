#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

// A named factory that builds a fresh object tree from content data. The builder fills the root it
// is given (components, fields, children); Scene::Instantiate wakes the tree once it is whole.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }
    void Build(GameObject& root) const {
        if (builder_) builder_(root);
    }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
