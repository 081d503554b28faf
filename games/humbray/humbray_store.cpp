#include "games/humbray/humbray_store.h"

#include <cmath>

namespace yt::humbray {

long long storedCount(const Value& v) {
  if (!v.isNumber()) return 0;
  double d = v.asNumber();
  // Beyond 2^53 a double no longer holds every whole number; no real count
  // comes near it.
  if (!std::isfinite(d) || d < 0 || d != std::floor(d) || d > 9.0e15) return 0;
  return static_cast<long long>(d);
}

bool storedCounts(const Value& v, size_t size, std::vector<long long>& out) {
  if (!v.isList()) return false;
  out.clear();
  for (const Value& e : v.asList()) out.push_back(storedCount(e));
  if (out.size() < size) out.resize(size, 0);
  return true;
}

Value countsValue(const std::vector<long long>& counts) {
  Value::List list;
  list.reserve(counts.size());
  for (long long n : counts) list.emplace_back(n);
  return Value(std::move(list));
}

}  // namespace yt::humbray
