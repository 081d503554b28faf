/*
 * Maps member names to stores it does not own, and writes through them. Both single and default
 * saves look the member up first, so an unopened one is skipped.
 */
#include "app/member_stores.h"

namespace yt::app {

Store* MemberStores::named(const std::string& member) const {
  auto it = stores_.find(member);
  return it == stores_.end() ? nullptr : it->second;
}

void MemberStores::save(const std::string& member, const std::string& key, const Value& value) {
  Store* store = named(member);
  if (!store) return;
  store->set(key, value);
  store->flush();
}

void MemberStores::save(const std::string& member,
                        std::initializer_list<std::pair<std::string, Value>> entries) {
  Store* store = named(member);
  if (!store) return;
  for (const auto& [key, value] : entries) store->set(key, value);
  // One flush after the whole loop, so the entries reach the disk together.
  store->flush();
}

void MemberStores::saveDefault(const std::string& member, const std::string& key,
                               const Value& value) {
  Store* store = named(member);
  // Tests presence, not truth: a stored false stays false.
  if (store && !store->has(key)) save(member, key, value);
}

}  // namespace yt::app
