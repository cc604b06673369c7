/*
 * Names objects by their class and puts off their deletion until the outermost turn ends.
 */
#include "platform/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <vector>

namespace zd {
namespace {

int openTurns = 0;
std::vector<Object*> releasedObjects;

} // namespace

std::string Object::className() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                       std::free);
    const std::string name = plain ? plain.get() : mangled;
    // Searching back from the first "<" keeps scopes inside template arguments: "zd::A<zd::B>"
    // gives "A<zd::B>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Object::release(Object* object) {
    // Outside any other turn, this one deletes the object as the function returns.
    const Turn turn;
    object->_lifeline.reset();
    releasedObjects.push_back(object);
}

Turn::Turn() {
    ++openTurns;
}

Turn::~Turn() {
    // Deleting one object releases what it owned, so the list grows while it is being emptied.
    while (openTurns == 1 && !releasedObjects.empty())
        for (const Object* object : std::exchange(releasedObjects, {})) delete object;
    // Counted down only now, so turns opened by destructors are nested and leave the deleting to
    // this loop.
    --openTurns;
}

} // namespace zd
