/*
 * Converts values to JSON text and back by way of a nlohmann::json tree. Both directions recurse
 * through lists, and the tagged objects built on the way out are the only objects accepted on the
 * way in. Decoding reports bad input through an empty optional, which travels up from any depth.
 */
#include "runtime/store_codec.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace yt::store_codec {

namespace {

using nlohmann::json;

// NaN and the infinities are caught first, because the library would print them as null. After
// that 3.0 becomes 3, while 2.5 stays a floating-point number.
json numberToJson(double d) {
  if (std::isnan(d)) return json{{"number", "NaN"}};
  if (std::isinf(d)) return json{{"number", d > 0 ? "Infinity" : "-Infinity"}};
  // Whole numbers within the 64-bit range convert exactly and print without decimals.
  if (d == std::trunc(d) && std::fabs(d) <= 9.0e18) return json(static_cast<std::int64_t>(d));
  return json(d);
}

json toJson(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Undefined:
      // A braced list holding one name and value pair builds an object, here {"undefined":true}.
      return json{{"undefined", true}};
    case Value::Kind::Null:
      return nullptr;
    case Value::Kind::Bool:
      return v.asBool();
    case Value::Kind::Number:
      return numberToJson(v.asNumber());
    case Value::Kind::Text:
      return v.asText();
    case Value::Kind::List: {
      json list = json::array();
      for (const Value& item : v.asList()) list.push_back(toJson(item));
      return list;
    }
  }
  return nullptr;
}

std::optional<Value> fromTaggedObject(const json& j) {
  // A tag must stand alone, so an object with a second member is refused even if one member is a
  // valid tag.
  if (j.size() != 1) return std::nullopt;
  if (j.contains("undefined") && j["undefined"] == true) return Value();
  if (j.contains("number") && j["number"].is_string()) {
    const std::string& n = j["number"].get_ref<const std::string&>();
    if (n == "NaN") return Value(std::nan(""));
    if (n == "Infinity") return Value(HUGE_VAL);
    if (n == "-Infinity") return Value(-HUGE_VAL);
  }
  return std::nullopt;
}

std::optional<Value> fromJson(const json& j) {
  switch (j.type()) {
    case json::value_t::null:
      return Value::null();
    case json::value_t::boolean:
      return Value(j.get<bool>());
    case json::value_t::number_integer:
      return Value(static_cast<double>(j.get<std::int64_t>()));
    // The parser gives non-negative integers this type and negative ones the signed type, so 3
    // arrives here and -3 in the case above.
    case json::value_t::number_unsigned:
      return Value(static_cast<double>(j.get<std::uint64_t>()));
    case json::value_t::number_float:
      return Value(j.get<double>());
    case json::value_t::string:
      return Value(j.get<std::string>());
    case json::value_t::array: {
      Value::List list;
      for (const json& item : j) {
        std::optional<Value> v = fromJson(item);
        // One unreadable element rejects the whole list, since dropping it would shift the
        // positions of those after it.
        if (!v) return std::nullopt;
        list.push_back(std::move(*v));
      }
      return Value(std::move(list));
    }
    case json::value_t::object:
      return fromTaggedObject(j);
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string encode(const Value& v) {
  // Text that is not valid UTF-8 is written with replacement characters
  // rather than failing the write.
  return toJson(v).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Value> decode(const std::string& text) {
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return fromJson(j);
}

}  // namespace yt::store_codec
