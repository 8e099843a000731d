#include "core/CSingleton.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/Log.h"

namespace ff::detail {

namespace {

/// The class's name without its namespace.
std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(name.rfind(':') + 1);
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
