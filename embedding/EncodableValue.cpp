/*
 * Looks up a text key in a value, giving nullptr when the value is no map or lacks the key.
 */
#include "EncodableValue.h"

namespace tambrix {

const EncodableValue* EncodableValue::find(const std::string& key) const
{
    const auto* map = getIf<EncodableMap>();
    if (map == nullptr)
        return nullptr;
    const auto it = map->find(EncodableValue(key));
    return it == map->end() ? nullptr : &it->second;
}

} // namespace tambrix
