#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace hm {

/// How results are handed out: a reference to one follows the current song, and a write does not compile.
template <class Key, class Value>
using ReadOnlyDictionary = const std::map<Key, Value>;

/// Things that happen at frames of a song, at most one to a frame.
template <class T>
class FrameMap {
public:
    ReadOnlyDictionary<int, T>& Map() const { return values_; }
    /// Ascending.
    const std::vector<int>& Frames() const { return frames_; }
    bool Contains(int frame) const { return values_.contains(frame); }

    T* Find(int frame) {
        const auto found = values_.find(frame);
        return found == values_.end() ? nullptr : &found->second;
    }

    /// Does nothing when the frame is taken.
    void Add(int frame, const T& value) {
        if (values_.emplace(frame, value).second) frames_.insert(From(frame), frame);
    }

    void RemoveBefore(int frame) {
        values_.erase(values_.begin(), values_.lower_bound(frame));
        frames_.erase(frames_.begin(), From(frame));
    }

    /// The first frame at or after `frame`, else the last one; 0 when there is none.
    int NextIndex(int frame) const {
        if (frames_.empty()) return 0;
        const auto next = From(frame);
        return next == frames_.end() ? frames_.back() : *next;
    }

    /// The last frame before `frame`, else the first one; 0 when there is none.
    int PrevIndex(int frame) const {
        if (frames_.empty()) return 0;
        const auto next = From(frame);
        return next == frames_.begin() ? *next : next[-1];
    }

    /// The values at those frames; a default value when there is none.
    T Next(int frame) const { return frames_.empty() ? T{} : values_.at(NextIndex(frame)); }
    T Prev(int frame) const { return frames_.empty() ? T{} : values_.at(PrevIndex(frame)); }

private:
    auto From(int frame) const { return std::ranges::lower_bound(frames_, frame); }

    std::map<int, T> values_;
    std::vector<int> frames_;
};

}  // namespace hm
