/*
 * Canonicalises each root and keeps it unless it repeats an earlier root or lies below another
 * resolved root. Unresolved roots pass through unchanged.
 */
#include "walk/roots.h"

#include "walk/entry_rules.h"

namespace kelvaro::engine {

std::vector<std::string> normalizeRoots(std::span<const std::string> roots) {
    std::vector<std::string> canonical;
    canonical.reserve(roots.size());
    for (const std::string& root : roots) canonical.push_back(canonicalPath(root));
    std::vector<std::string> kept;
    for (size_t i = 0; i < roots.size(); ++i) {
        const std::string& ci = canonical[i];
        if (ci.empty()) {
            kept.push_back(roots[i]);
            continue;
        }
        bool drop = false;
        for (size_t j = 0; j < roots.size() && !drop; ++j) {
            const std::string& cj = canonical[j];
            if (j == i || cj.empty()) continue;
            // Of equal roots, only the first is kept.
            if (cj == ci) drop = j < i;
            else if (cj == "/") drop = ci.size() >= 2 && ci[0] == '/';
            else drop = ci.size() >= cj.size() + 2 && ci[cj.size()] == '/' && ci.compare(0, cj.size(), cj) == 0;
        }
        if (!drop) kept.push_back(ci);
    }
    return kept;
}

}  // namespace kelvaro::engine
