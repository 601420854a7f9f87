/*
 * Renders the pictures that a frame needs and evicts old ones. prepare() stamps each requested
 * entry with the frame's number, turns new entries into jobs, renders these on up to three
 * threads, and only then counts their bytes and shrinks the cache.
 */
#include "engine/graphics/RasterCache.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

// Each one holds a whole decoded picture for a moment, so more of them would show in the peak of memory.
constexpr std::size_t kMostWorkers = 3;

using Job = std::pair<RasterRequest, Bitmap*>;

Bitmap render(const RasterRequest& request) {
    Bitmap bitmap = request.picture->render(request.scaled);
    if (request.stretched == request.scaled) return bitmap;
    return bitmap.stretchedInMiddle(request.stretched);
}

void renderAll(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so no two write to the same bitmap.
        for (std::size_t i = next++; i < jobs.size(); i = next++) *jobs[i].second = render(jobs[i].first);
    };
    // Declared after `next` and `work`, so these threads are joined before what they refer to goes
    // away.
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(jobs.size(), kMostWorkers)) others.emplace_back(work);
    work();
}

}  // namespace

RasterCache::Key RasterCache::keyOf(const RasterRequest& request) {
    return {request.picture->id(), request.scaled, request.stretched};
}

void RasterCache::prepare(std::span<const RasterRequest> requests, std::size_t budgetBytes) {
    ++frame_;
    std::vector<Job> jobs;
    for (const RasterRequest& request : requests) {
        const auto [entry, isNew] = entries_.try_emplace(keyOf(request));
        entry->second.lastFrame = frame_;
        // Map entries stay in place as others are added, so the pointer holds. A request repeated
        // within the frame finds its entry and makes no second job.
        if (isNew) jobs.emplace_back(request, &entry->second.bitmap);
    }
    renderAll(jobs);
    for (const auto& [request, bitmap] : jobs) byteCount_ += bitmap->byteCount();
    shrinkTo(budgetBytes);
}

void RasterCache::shrinkTo(std::size_t budgetBytes) {
    while (byteCount_ > budgetBytes) {
        const auto oldest = std::ranges::min_element(entries_, {}, [](auto& entry) { return entry.second.lastFrame; });
        // If even the oldest entry belongs to this frame, all do; the budget is then exceeded
        // rather than dropping what get() will ask for.
        if (oldest->second.lastFrame == frame_) return;
        byteCount_ -= oldest->second.bitmap.byteCount();
        entries_.erase(oldest);
    }
}

}  // namespace engine
