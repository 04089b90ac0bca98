#include "games/wordchain/sixlock/HexPatch.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace sixlock {

const std::array<const char*, 20> kHexSides{
    "",
    "00,00,00,00,00,00,03,01,05,02,02,03", "00,00,00,00,01,06,05,01,07,02,04,03",
    "01,04,00,00,00,00,06,01,08,02,05,03", "00,00,00,00,02,06,07,01,09,02,00,00",
    "02,04,01,05,03,06,08,01,10,02,07,03", "03,04,00,00,00,00,00,00,11,02,08,03",
    "04,04,02,05,05,06,10,01,12,02,09,03", "05,04,03,05,06,06,11,01,13,02,10,03",
    "00,00,04,05,07,06,12,01,14,02,00,00", "07,04,05,05,08,06,13,01,15,02,12,03",
    "08,04,06,05,00,00,00,00,16,02,13,03", "09,04,07,05,10,06,15,01,17,02,14,03",
    "10,04,08,05,11,06,16,01,18,02,15,03", "00,00,09,05,12,06,17,01,00,00,00,00",
    "12,04,10,05,13,06,18,01,19,02,17,03", "13,04,11,05,00,00,00,00,00,00,18,03",
    "14,04,12,05,15,06,19,01,00,00,00,00", "15,04,13,05,16,06,00,00,00,00,19,03",
    "17,04,15,05,18,06,00,00,00,00,00,00",
};

Across across(int hexagon, int side)
{
    const char* t = kHexSides[static_cast<std::size_t>(hexagon)];
    int at = (side - 1) * 6;
    return {std::atoi(std::string(t + at, 2).c_str()), std::atoi(std::string(t + at + 3, 2).c_str())};
}

namespace {
int nearest(double v)
{
    return static_cast<int>(platform::roundHalfEven(v));
}
} // namespace

std::array<std::array<int, 2>, 6> Geometry::corners(int h) const
{
    std::array<std::array<int, 2>, 6> out{};
    for (std::size_t j = 0; j < 6; ++j)
        out[j] = {nearest(hexX[static_cast<std::size_t>(h)] + shape[j][0] - 1.5 * b),
                  nearest(hexY[static_cast<std::size_t>(h)] + shape[j][1] - a)};
    return out;
}

Geometry geometry(int tx, int ty)
{
    Geometry g;
    const float a = 480.0f / static_cast<float>(tx), b = 600.0f / static_cast<float>(ty);
    g.a = a;
    g.b = b;
    const double pts[7][2] = {{0, 0}, {b / 2, -a}, {1.5 * b, -a}, {2 * b, 0}, {1.5 * b, a}, {b / 2, a}, {0, 0}};
    for (std::size_t j = 0; j < 7; ++j)
        g.shape[j] = {nearest(pts[j][0]), nearest(pts[j][1])};
    auto& X = g.hexX;
    auto& Y = g.hexY;
    X[1] = nearest(3000.0 / tx), Y[1] = nearest(1200.0 / ty);
    X[2] = nearest(X[1] - 1.5 * b), Y[2] = nearest(Y[1] + a);
    X[3] = nearest(X[1] + 1.5 * b), Y[3] = Y[2];
    X[4] = nearest(X[3] - 4.5 * b), Y[4] = nearest(Y[3] + a);
    X[5] = nearest(X[4] + 3 * b), Y[5] = Y[4];
    X[6] = nearest(X[5] + 3 * b), Y[6] = Y[5];
    X[7] = X[2], Y[7] = nearest(Y[6] + a);
    X[8] = X[3], Y[8] = Y[7];
    X[9] = X[4], Y[9] = nearest(Y[8] + a);
    X[10] = X[5], Y[10] = Y[9];
    X[11] = X[6], Y[11] = Y[9];
    X[12] = X[2], Y[12] = nearest(Y[6] + 3 * a);
    X[13] = X[3], Y[13] = Y[12];
    X[14] = nearest(X[3] - 4.5 * b), Y[14] = nearest(Y[3] + 5 * a);
    X[15] = nearest(X[4] + 3 * b), Y[15] = Y[14];
    X[16] = nearest(X[5] + 3 * b), Y[16] = Y[15];
    X[17] = nearest(X[1] - 1.5 * b), Y[17] = nearest(Y[1] + 7 * a);
    X[18] = nearest(X[1] + 1.5 * b), Y[18] = Y[17];
    X[19] = X[1], Y[19] = nearest(Y[1] + 8 * a);
    const double off[7][2] = {{0, 0}, {b / 2, -a / 1.5}, {b, -a}, {1.5 * b, -a / 1.5}, {1.5 * b, 0}, {b, a / 4}, {b / 2, 0}};
    for (std::size_t h = 1; h <= 19; ++h) {
        double cx = X[h] - 1.5 * b, cy = Y[h] - a;
        for (std::size_t k = 1; k <= 6; ++k) {
            g.letterX[h][k] = nearest((cx + off[k][0]) * tx) - 100;
            g.letterY[h][k] = nearest((cy + off[k][1]) * ty);
        }
        g.labelLeft[h] = g.letterX[h][1] + 300;
        g.labelTop[h] = g.letterY[h][1] + 6 * (nearest(a) - 6);
    }
    return g;
}

void Patch::clear()
{
    for (auto& s : side)
        s.fill('?');
    ringStart.fill(0);
}

std::string Patch::ring(int h) const
{
    return std::string(side[static_cast<std::size_t>(h)].begin() + 1, side[static_cast<std::size_t>(h)].end());
}

Mask maskOf(const std::string& ring)
{
    int known = static_cast<int>(std::count_if(ring.begin(), ring.end(), [](char c) { return c != '?'; }));
    if (known == 0)
        return {};
    if (known == 6)
        return {ring, 1};
    // The longest cyclic run of unknown sides; the mask starts after it.
    int bestLen = -1, bestStart = 0;
    for (int s = 0; s < 6; ++s) {
        if (ring[static_cast<std::size_t>(s)] == '?')
            continue;
        int len = 0;
        while (len < 6 && ring[static_cast<std::size_t>((s + 5 - len) % 6)] == '?')
            ++len;
        if (len > bestLen) {
            bestLen = len;
            bestStart = s;
        }
    }
    Mask m;
    m.side = bestStart + 1;
    for (int k = 0; k < 6 - bestLen; ++k)
        m.text += ring[static_cast<std::size_t>((bestStart + k) % 6)];
    return m;
}

HexSearch::HexSearch(const wordchain::WordIndex& index, wordchain::Picker& picker) : index_(index), picker_(picker) {}

void HexSearch::start(bool randomWord)
{
    randomWord_ = randomWord;
    tries_ = 0;
    phase_ = Phase::TryStart;
}

bool HexSearch::isUsed(const std::string& w) const
{
    return std::find(used_.begin(), used_.end(), w) != used_.end();
}

namespace {

// Words with the mask at some place (first place, 0-based) inside them.
template <typename F> void eachContaining(const wordchain::WordIndex& index, const std::string& mask, F f)
{
    const int len = static_cast<int>(mask.size());
    std::vector<int> first(static_cast<std::size_t>(index.count()) + 1, -1);
    for (int off = 0; off + len <= kWordLength; ++off)
        index.matching(mask, off).forEach([&](std::int32_t w) {
            if (first[static_cast<std::size_t>(w)] < 0)
                first[static_cast<std::size_t>(w)] = off;
        });
    for (std::int32_t w = 1; w <= index.count(); ++w)
        if (first[static_cast<std::size_t>(w)] >= 0)
            f(w, first[static_cast<std::size_t>(w)]);
}

// The RingStart that shows `word` as `ring`, or 0.
int rotationOf(const std::string& word, const std::string& ring)
{
    for (int s = 1; s <= 6; ++s) {
        bool ok = true;
        for (int k = 1; k <= 6 && ok; ++k)
            ok = ring[static_cast<std::size_t>(k - 1)] == word[static_cast<std::size_t>((k + s - 2) % 6)];
        if (ok)
            return s;
    }
    return 0;
}

} // namespace

std::vector<HexSearch::Rank> HexSearch::rankHexagons() const
{
    std::vector<Rank> ranks;
    for (int h = 1; h <= kHexagons; ++h) {
        if (filled_[static_cast<std::size_t>(h)])
            continue;
        std::string ring = patch_.ring(h);
        Mask m = maskOf(ring);
        if (m.text.empty())
            continue;
        std::int32_t n = 0;
        if (m.text.size() == 6) {
            for (std::int32_t w = 1; w <= index_.count(); ++w) {
                const std::string& word = index_.dictionary().words[static_cast<std::size_t>(w)];
                n += !isUsed(word) && rotationOf(word, ring) != 0;
            }
        } else {
            eachContaining(index_, m.text, [&](std::int32_t, int) { ++n; });
        }
        ranks.push_back({n, h, m.text});
    }
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) {
        if (a.count != b.count)
            return a.count < b.count;
        return std::to_string(a.hexagon) < std::to_string(b.hexagon);
    });
    return ranks;
}

std::vector<HexSearch::Candidate> HexSearch::findCandidates(int h) const
{
    std::vector<Candidate> out;
    std::string ring = patch_.ring(h);
    Mask m = maskOf(ring);
    const auto& words = index_.dictionary().words;
    const auto& score = index_.dictionary().score;
    auto add = [&](std::int32_t w, int position, int start) {
        const std::string& word = words[static_cast<std::size_t>(w)];
        if (isUsed(word))
            return;
        std::int32_t sc = static_cast<std::size_t>(w) < score.size() ? score[static_cast<std::size_t>(w)] : 0;
        out.push_back({std::to_string(sc) + " " + word + platform::numberText(w) + platform::numberText(position), w, start});
    };
    if (m.text.size() == 6) {
        for (std::int32_t w = 1; w <= index_.count(); ++w)
            if (int s = rotationOf(words[static_cast<std::size_t>(w)], ring))
                add(w, 1, s);
    } else if (!m.text.empty()) {
        eachContaining(index_, m.text, [&](std::int32_t w, int off) {
            int q = off + 1;
            int start = q - m.side + 1;
            if (start < 1)
                start += 6;
            if (start > 6)
                start -= 6;
            add(w, q, start);
        });
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return wordchain::lessNoCase(a.entry, b.entry); });
    return out;
}

void HexSearch::placeWord(int h, const std::string& word, int start)
{
    patch_.ringStart[static_cast<std::size_t>(h)] = start;
    for (int k = 1; k <= 6; ++k)
        patch_.side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] =
            word[static_cast<std::size_t>((k + start - 2) % 6)];
}

void HexSearch::propagate(int h)
{
    for (int k = 1; k <= 6; ++k) {
        Across n = across(h, k);
        if (n.hexagon)
            patch_.side[static_cast<std::size_t>(n.hexagon)][static_cast<std::size_t>(n.side)] =
                patch_.side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)];
    }
}

std::vector<std::string> HexSearch::placedLines() const
{
    std::vector<std::string> lines;
    for (const HexLine& l : placed_) {
        std::string n = std::to_string(l.hexagon);
        lines.push_back((n.size() < 2 ? "0" + n : n) + " " + l.word);
    }
    std::stable_sort(lines.begin(), lines.end(), wordchain::lessNoCase);
    return lines;
}

bool HexSearch::complete() const
{
    if (placed_.size() != static_cast<std::size_t>(kHexagons))
        return false;
    std::array<bool, 20> seen{};
    for (const HexLine& l : placed_) {
        if (seen[static_cast<std::size_t>(l.hexagon)])
            return false;
        seen[static_cast<std::size_t>(l.hexagon)] = true;
        int s = patch_.ringStart[static_cast<std::size_t>(l.hexagon)];
        if (s < 1 || l.word.size() != 6)
            return false;
        for (int k = 1; k <= 6; ++k)
            if (patch_.side[static_cast<std::size_t>(l.hexagon)][static_cast<std::size_t>(k)] !=
                l.word[static_cast<std::size_t>((k + s - 2) % 6)])
                return false;
    }
    return true;
}

wordchain::Status HexSearch::reset(wordchain::SearchView& view, wordchain::Status s)
{
    view.draw({wordchain::Mark::Frame, 0, {}, 0});
    phase_ = Phase::Idle;
    return s;
}

wordchain::Status HexSearch::run(wordchain::SearchView& view)
{
    wordchain::Status s = wordchain::Status::Running;
    while (s == wordchain::Status::Running)
        s = step(view);
    return s;
}

wordchain::Status HexSearch::step(wordchain::SearchView& view)
{
    using wordchain::Mark;
    using wordchain::Status;
    switch (phase_) {
    case Phase::Idle:
        return Status::Declined;
    case Phase::TryStart: {
        ++tries_;
        if (tries_ >= 50 && view.haltRequested()) {
            view.message("No solution in" + platform::numberText(50) + " iterations, solution aborted");
            return reset(view, Status::Halted);
        }
        used_.clear();
        placed_.clear();
        patch_.clear();
        filled_.fill(false);
        view.draw({Mark::NewTry, 0, {}, 0});
        view.progress(0, kHexagons, 0, 0, 0);
        std::string word;
        if (randomWord_) {
            if (index_.count() < 1) {
                view.message("The dictionary holds no 6-letter words");
                return reset(view, Status::Refused);
            }
            word = index_.dictionary().words[static_cast<std::size_t>(picker_.pick(index_.count()))];
        } else {
            std::optional<std::string> answer = view.startWord("Enter 6-letter word", "Sixlock");
            word = platform::toUpper(platform::trim(answer.value_or(std::string())));
            if (word.size() != 6)
                return reset(view, Status::Refused);
            if (std::any_of(word.begin(), word.end(), [](char c) { return c < 'A' || c > 'Z'; })) {
                view.message("Enter letters A to Z only");
                return reset(view, Status::Refused);
            }
        }
        used_.push_back(word);
        placed_.push_back({10, word});
        placeWord(10, word, 1);
        propagate(10);
        filled_[10] = true;
        view.draw({Mark::Start, 10, patch_.ring(10), 0});
        if (view.haltRequested())
            return reset(view, Status::Halted);
        view.progress(1, kHexagons, 0, 0, 0);
        phase_ = Phase::Step;
        return Status::Running;
    }
    case Phase::Step: {
        std::vector<Rank> ranks = rankHexagons();
        if (ranks.empty()) {
            if (complete()) {
                view.draw({Mark::Listing, 0, {}, 0});
                phase_ = Phase::Idle;
                return Status::Completed;
            }
            phase_ = Phase::TryStart;
            return Status::Running;
        }
        if (view.haltRequested())
            return reset(view, Status::Halted);
        stepHex_ = ranks.front().hexagon;
        candidates_ = findCandidates(stepHex_);
        records_.clear();
        if (candidates_.empty()) {
            phase_ = Phase::TryStart;
            return Status::Running;
        }
        trial_ = 0;
        phase_ = Phase::Trial;
        return Status::Running;
    }
    case Phase::Trial: {
        const Candidate& c = candidates_[trial_];
        const std::string& word = index_.dictionary().words[static_cast<std::size_t>(c.number)];
        view.progress(placedCount(), kHexagons, static_cast<int>(trial_) + 1, static_cast<int>(candidates_.size()),
                      stepHex_);
        Patch saved = patch_;
        placeWord(stepHex_, word, c.start);
        propagate(stepHex_);
        filled_[static_cast<std::size_t>(stepHex_)] = true;
        view.draw({Mark::Trial, stepHex_, patch_.ring(stepHex_), 0});
        std::vector<Rank> ranks = rankHexagons();
        filled_[static_cast<std::size_t>(stepHex_)] = false;
        patch_ = saved;
        if (view.haltRequested())
            return reset(view, Status::Halted);
        Record r{!ranks.empty(), 0, {}, trial_};
        std::string tail = platform::numberText(static_cast<double>(trial_)) + " " + c.entry;
        if (r.hasHead) {
            r.count = ranks.front().count;
            r.rest = platform::numberText(ranks.front().hexagon) + " " + ranks.front().mask + tail;
        } else {
            r.rest = tail;
        }
        records_.push_back(std::move(r));
        if (++trial_ == candidates_.size())
            phase_ = Phase::Place;
        return Status::Running;
    }
    case Phase::Place: {
        auto last = std::max_element(records_.begin(), records_.end(), [](const Record& a, const Record& b) {
            if (a.hasHead != b.hasHead)
                return !a.hasHead;
            if (a.count != b.count)
                return a.count < b.count;
            return wordchain::lessNoCase(a.rest, b.rest);
        });
        std::size_t chosen = last->hasHead ? last->position : 0;
        const Candidate& c = candidates_[chosen];
        const std::string word = index_.dictionary().words[static_cast<std::size_t>(c.number)];
        placeWord(stepHex_, word, c.start);
        propagate(stepHex_);
        filled_[static_cast<std::size_t>(stepHex_)] = true;
        used_.push_back(word);
        placed_.push_back({stepHex_, word});
        view.draw({Mark::Chosen, stepHex_, patch_.ring(stepHex_), 0});
        view.progress(placedCount(), kHexagons, 0, 0, 0);
        if (view.haltRequested())
            return reset(view, Status::Halted);
        phase_ = Phase::Step;
        return Status::Running;
    }
    }
    return Status::Declined;
}

} // namespace sixlock
