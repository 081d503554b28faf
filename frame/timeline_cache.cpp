/*
 * Builds each timeline on first request and returns that same object afterwards.
 */
#include "frame/timeline_cache.h"

#include <map>
#include <memory>
#include <utility>

namespace yt::frame {

const Timeline& cachedTimeline(const GameParams& p, const std::string& piece,
                               const std::function<Timeline(const GameParams&)>& build) {
  static std::map<std::pair<const GameParams*, std::string>, std::unique_ptr<Timeline>> timelines;
  // The key holds the row's address, so equal rows at two addresses get separate timelines.
  auto& slot = timelines[{&p, piece}];
  if (!slot) slot = std::make_unique<Timeline>(build(p));
  return *slot;
}

}  // namespace yt::frame
