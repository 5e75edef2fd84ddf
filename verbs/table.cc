#include "verbs/table.h"

#include "report/chars.h"

namespace paldrune {

namespace {

std::uint64_t edge_key(long node, unsigned char byte) {
  return (static_cast<std::uint64_t>(node) << 8) | byte;
}

}  // namespace

ActionIndex::ActionIndex() : nodes_(1) {}

long ActionIndex::child(long node, unsigned char byte) const {
  const auto it = edges_.find(edge_key(node, byte));
  return it == edges_.end() ? -1 : it->second;
}

const std::vector<long>& ActionIndex::add(std::string_view name, long index) {
  long node = 0;
  for (const char c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    long next = child(node, byte);
    if (next < 0) {
      next = static_cast<long>(nodes_.size());
      nodes_.emplace_back();
      edges_.emplace(edge_key(node, byte), next);
    }
    node = next;
  }
  auto& entries = nodes_[static_cast<std::size_t>(node)].entries;
  entries.push_back(index);
  return entries;
}

long ActionIndex::match(const char* text) const {
  long best = -1;
  long node = 0;
  for (std::size_t k = 0;; ++k) {
    const auto& entries = nodes_[static_cast<std::size_t>(node)].entries;
    if (!entries.empty() && !is_alnum(text[k]) && (best < 0 || entries.front() < best)) {
      best = entries.front();
    }
    if (text[k] == '\0') break;
    node = child(node, static_cast<unsigned char>(text[k]));
    if (node < 0) break;
  }
  return best;
}

void WordGroups::add(const std::string& word, long index) {
  const auto [it, fresh] = group_of_word_.try_emplace(word, static_cast<long>(groups_.size()));
  if (fresh) groups_.emplace_back();
  auto& group = groups_[static_cast<std::size_t>(it->second)];
  group_.resize(static_cast<std::size_t>(index) + 1, -1);
  position_.resize(static_cast<std::size_t>(index) + 1, -1);
  group_[static_cast<std::size_t>(index)] = it->second;
  position_[static_cast<std::size_t>(index)] = static_cast<long>(group.size());
  group.push_back(index);
}

std::vector<long>::const_iterator WordGroups::later_begin(long index) const {
  const auto& group = groups_[static_cast<std::size_t>(group_[static_cast<std::size_t>(index)])];
  return group.begin() + position_[static_cast<std::size_t>(index)] + 1;
}

std::vector<long>::const_iterator WordGroups::later_end(long index) const {
  return groups_[static_cast<std::size_t>(group_[static_cast<std::size_t>(index)])].end();
}

}  // namespace paldrune
