/*
 * Gives each named picture a shape number from its place in an append-only list, so numbers
 * already handed out stay valid as more are registered.
 */
#include "engine/render/PictureLibrary.hpp"

#include <atomic>

#include "engine/device/Log.hpp"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextLibraryId{1};

}  // namespace

PictureLibrary::PictureLibrary() : id_(nextLibraryId++) {}

SpriteShape PictureLibrary::Register(const std::string& name, std::string helpers, std::string body) {
    // A repeated name leaves the version alone, so it causes no rebuild.
    if (const std::optional<SpriteShape> known = Find(name)) return *known;
    if (pictures_.size() >= MAX_PICTURES) {
        Log::Error("render", "picture \"" + name + "\" refused: the library holds " +
                                 std::to_string(MAX_PICTURES) + " pictures already; drawn as a circle");
        return SpriteShape::Circle;
    }
    pictures_.push_back({name, std::move(helpers), std::move(body)});
    ++version_;
    // The third picture gets 64 + 2 = 66.
    return static_cast<SpriteShape>(FIRST_SHAPE + static_cast<std::int32_t>(pictures_.size() - 1));
}

std::optional<SpriteShape> PictureLibrary::Find(const std::string& name) const {
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].name == name) return static_cast<SpriteShape>(FIRST_SHAPE + static_cast<std::int32_t>(i));
    return std::nullopt;
}

}  // namespace engine
