#include "core/CSingleton.h"

#include <cctype>
#include <string_view>

#include "platform/Log.h"

namespace ff::detail {

namespace {

/// The class's name without its namespaces, read from the compiler's own form of it: "N2ff12ShopGameModeE", or
/// "12ShopGameMode" outside any namespace, is each name after its length. Any other form is kept as it is.
std::string NameOf(const std::type_info& type) {
    const std::string_view mangled = type.name();
    std::string_view rest = mangled.starts_with('N') ? mangled.substr(1) : mangled;
    std::string_view last;
    while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
        std::size_t length = 0;
        while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
            length = length * 10 + static_cast<std::size_t>(rest.front() - '0');
            rest.remove_prefix(1);
        }
        if (length == 0 || length > rest.size())
            return std::string(mangled);
        last = rest.substr(0, length);
        rest.remove_prefix(length);
    }
    const bool isWhole = mangled.starts_with('N') ? rest == "E" : rest.empty();
    return std::string(isWhole && !last.empty() ? last : mangled);
}

} // namespace

void WarnSingletonClosing(const std::type_info& type) {
    Log::Warning("[Singleton] Cancel creating '{}' , application is closing.", NameOf(type));
}

void WarnSingletonDuplicate(const std::type_info& type) {
    Log::Warning("[Singleton] More than 1 {} in the game", NameOf(type));
}

SceneObject& CreateSingletonObject(const std::type_info& type) {
    SceneObject& object = Scene::Create("(singleton)" + NameOf(type));
    object.SetActive(false);
    object.KeepAcrossScenes();
    return object;
}

} // namespace ff::detail
