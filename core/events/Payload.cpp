/*
 * Turns a payload into a class name, asking the life watch before following the object pointer, so
 * that a destroyed object gives empty text.
 */
#include "core/events/Payload.h"

namespace MyUtilites {

std::string Payload::TypeName() const {
    switch (_kind) {
        case Kind::Object:
            return _watch.Alive() ? _object->TypeName() : std::string();
        case Kind::Record:
            return engine::ReadableTypeName(*_recordType);
        default:
            return {};
    }
}

}  // namespace MyUtilites
