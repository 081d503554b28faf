// How stored values are written: compact JSON that keeps each value's kind.
// true/false, whole numbers (without decimals), other numbers, text, null and
// lists map to their JSON forms; the few values JSON has no form for (NaN,
// the infinities, an undefined list element) are written as tagged objects,
// which no other value produces.
#pragma once

#include <optional>
#include <string>

#include "runtime/value.h"

namespace yt::store_codec {

// The JSON text of a value, e.g. `true`, `0`, `"Lv1"`, `[3,17]`.
std::string encode(const Value& v);

// The value of a JSON text written by encode; nullopt for anything else.
std::optional<Value> decode(const std::string& json);

}  // namespace yt::store_codec
