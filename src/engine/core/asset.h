#pragma once

// Content is addressed by paths relative to the content folder ("art/heroes/knight.svg",
// "definitions/items/potion.json"). An AssetPath is such a path, checked and in its one normal form, so two
// paths to the same asset compare equal. An AssetHandle<T> is a path plus the loaded, immutable asset, and
// reads as empty while unresolved. The AssetCatalog holds the loaded assets of every kind by path and
// tells loaders which file under the content folder a path names.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace Velmo::Engine {

// Why the text is no asset path, or empty when it is one: relative, forward slashes, no empty, "." or
// ".." segment, no backslash, NUL or other control character. AssetPath::Parse also requires valid UTF-8.
constexpr std::string_view AssetPathProblem(std::string_view text) {
    if (text.empty()) return "is empty";
    if (text.size() > 1024) return "is longer than 1024 bytes";
    if (text.front() == '/') return "is absolute";
    std::size_t segment = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c == '\\') return "has a backslash";
            if (c == 0) return "has a NUL character";
            if (c < 0x20 || c == 0x7F) return "has a control character";
            if (c != '/') continue;
        }
        const std::string_view name = text.substr(segment, i - segment);
        if (name.empty()) return "has an empty segment";
        if (name == "." || name == "..") return "has a . or .. segment";
        segment = i + 1;
    }
    return {};
}

class AssetPath {
public:
    // A path written in the code, checked as it compiles: AssetPath{"art/heroes/knight.svg"}.
    struct Literal {
        consteval Literal(const char* literal) : text(literal) {  // NOLINT(google-explicit-constructor)
            if (!AssetPathProblem(text).empty()) throw "not a valid asset path";
        }
        std::string_view text;
    };

    // The empty path, which names no asset.
    AssetPath() = default;
    AssetPath(Literal literal) : text_(literal.text) {}  // NOLINT(google-explicit-constructor)

    // For text from outside (content files, replies). The message never quotes the text.
    static Result<AssetPath> Parse(std::string_view text);

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }

    auto operator<=>(const AssetPath&) const =
        default;  // NOLINT(modernize-use-nullptr): a defaulted <=> has no pointer for tidy to see

private:
    struct Checked {};
    AssetPath(Checked, std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// Content files hold an asset path as its text; json.h reads and writes it through this.
template <typename T>
struct JsonTextCodec;
template <>
struct JsonTextCodec<AssetPath> {
    static std::string Write(const AssetPath& value) { return value.Text(); }
    // The empty text is the empty path, which names no asset.
    static std::string Read(std::string_view text, AssetPath& out);
};

template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(AssetPath path, std::shared_ptr<const T> asset = nullptr)
        : path_(std::move(path)), asset_(std::move(asset)) {}

    const AssetPath& Path() const { return path_; }
    bool Resolved() const { return asset_ != nullptr; }
    explicit operator bool() const { return Resolved(); }
    const T* Get() const { return asset_.get(); }
    const T& operator*() const { return *asset_; }
    const T* operator->() const { return asset_.get(); }
    const std::shared_ptr<const T>& Shared() const { return asset_; }

private:
    AssetPath path_;
    std::shared_ptr<const T> asset_;
};

class AssetCatalog {
public:
    explicit AssetCatalog(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    const std::filesystem::path& Root() const { return root_; }

    // The existing regular file the path names, with every link followed, if it lies under the content
    // folder; a link that leads out of it is refused.
    Result<std::filesystem::path> ResolveFile(const AssetPath& path) const;

    // Holds the asset under its path and kind, replacing one held before.
    template <typename T>
    void Add(const AssetPath& path, std::shared_ptr<const T> asset) {
        AddErased(typeid(T), path, std::move(asset));
    }

    // An unresolved handle when no asset of that kind is held there.
    template <typename T>
    AssetHandle<T> Find(const AssetPath& path) const {
        return AssetHandle<T>(path, std::static_pointer_cast<const T>(FindErased(typeid(T), path)));
    }

    template <typename T>
    AssetHandle<T> Resolve(const AssetHandle<T>& handle) const {
        return Find<T>(handle.Path());
    }

    // Every asset of the kind, ordered by path.
    template <typename T>
    std::vector<AssetHandle<T>> All() const {
        std::vector<AssetHandle<T>> handles;
        for (auto& [path, asset] : AllErased(typeid(T))) {
            handles.emplace_back(path, std::static_pointer_cast<const T>(std::move(asset)));
        }
        return handles;
    }

private:
    void AddErased(std::type_index kind, const AssetPath& path, std::shared_ptr<const void> asset);
    std::shared_ptr<const void> FindErased(std::type_index kind, const AssetPath& path) const;
    std::vector<std::pair<AssetPath, std::shared_ptr<const void>>> AllErased(std::type_index kind) const;

    std::filesystem::path root_;
    std::map<std::pair<std::type_index, AssetPath>, std::shared_ptr<const void>> assets_;
};

}  // namespace Velmo::Engine
