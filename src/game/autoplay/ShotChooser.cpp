#include "game/autoplay/ShotChooser.h"

#include "game/autoplay/ShotTrace.h"
#include "game/world/BallTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace autoplay {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kStep = 2.0f * kPi / static_cast<float>(kDirections);
// How many of the best shots are weighed by the next ball, and how much what it can do counts.
constexpr int kWeighed = 6;
constexpr float kNextWeight = 0.5f;
// Directions the next ball's best shot is looked for among (every second one).
constexpr int kNextStride = 2;

constexpr float kWin = 10000.0f;
constexpr float kLoss = -5000.0f;

float angleOf(int i) { return static_cast<float>(i) * kStep; }

// The slots beside a slot holding a ball of the colour.
int sameNeighbours(const BoardView& board, int slot, int colour) {
    int count = 0;
    for (int n : slotNeighbours(slot)) count += board.type[n] == colour || board.type[n] == kBallBonus ? 1 : 0;
    return count;
}

// Colours the board had before and has no more.
int coloursGone(const BoardView& before, const BoardView& after) {
    return static_cast<int>(before.colours().size() - after.colours().size());
}

// The value of a throw of a ball of `ballType` at direction i, played out.
struct Outcome {
    float score = kLoss;
    Landing landing;
    Trace trace;
};

Outcome throwAt(const BoardView& board, int ballType, float angle) {
    Outcome out;
    out.trace = traceShot(board, board.hand, angle, ballType == kBallSpecial);
    if (ballType == kBallMix && out.trace.hitSlot >= 0 && board.type[out.trace.hitSlot] == kBallBonus) {
        // A mix ball that hits a bonus ball takes any colour: valued as the average.
        const std::vector<int> colours = board.colours();
        float sum = 0.0f;
        for (int c : colours) {
            Landing l = playShot(board, ballType, out.trace, c);
            sum += scoreLanding(board, l, out.trace);
            if (c == colours.front()) out.landing = l;
        }
        out.score = colours.empty() ? 0.0f : sum / static_cast<float>(colours.size());
        return out;
    }
    out.landing = playShot(board, ballType, out.trace, kBallBlack);
    out.score = scoreLanding(board, out.landing, out.trace);
    return out;
}

// The best a ball of the type can do on the board (no look further).
float bestThrow(const BoardView& board, int ballType) {
    float best = kLoss;
    for (int i = 0; i < kDirections; i += kNextStride)
        best = std::max(best, throwAt(board, ballType, angleOf(i)).score);
    return best;
}

// What the next ball can do after a landing: the kind a bonus promised, the
// ball already shown, or any colour left, each as likely.
float nextValue(const BoardView& board, const Landing& landing) {
    BoardView after = landing.after;
    after.hand = board.hand;
    after.water = board.water || landing.water;
    after.waterLeft = landing.water ? 10.0f : board.waterLeft;
    if (landing.special) return bestThrow(after, kBallSpecial);
    if (landing.mix) return bestThrow(after, kBallMix);
    const std::vector<int> colours = after.colours();
    if (board.nextType >= 0 && std::find(colours.begin(), colours.end(), board.nextType) != colours.end()) {
        return bestThrow(after, board.nextType);
    }
    if (colours.empty()) return 0.0f;
    float sum = 0.0f;
    for (int c : colours) sum += bestThrow(after, c);
    return sum / static_cast<float>(colours.size());
}

// Scores averaged over the spread of the hand: a Gaussian of `noiseDegrees` round each direction.
std::vector<float> spread(const std::vector<float>& raw, float noiseDegrees) {
    const float sigma = noiseDegrees / (360.0f / static_cast<float>(kDirections));
    if (sigma < 0.3f) return raw;
    // Once the spread is wider than the circle every direction counts: a reach
    // of half the circle each way covers it once, however large the noise.
    const int half = (static_cast<int>(raw.size()) - 1) / 2;
    const int reach = 2.5f * sigma < static_cast<float>(half) ? static_cast<int>(std::ceil(2.5f * sigma)) : half;
    std::vector<float> weights;
    float total = 0.0f;
    for (int k = -reach; k <= reach; ++k) {
        weights.push_back(std::exp(-0.5f * static_cast<float>(k * k) / (sigma * sigma)));
        total += weights.back();
    }
    std::vector<float> out(raw.size(), 0.0f);
    const int n = static_cast<int>(raw.size());
    for (int i = 0; i < n; ++i) {
        float sum = 0.0f;
        for (int k = -reach; k <= reach; ++k) sum += weights[k + reach] * raw[((i + k) % n + n) % n];
        out[i] = sum / total;
    }
    return out;
}

}  // namespace

float scoreLanding(const BoardView& before, const Landing& landing, const Trace& trace) {
    // A flight costs time: 70 points a second.
    const float flight = 0.02f * trace.length;
    if (landing.cleared) return kWin - flight;
    if (landing.lost) return kLoss;
    if (trace.hitSlot < 0 && trace.pierced.empty()) return -40.0f - flight;
    float score = 10.0f * static_cast<float>(landing.removed) + 4.0f * static_cast<float>(landing.fallen);
    score += 12.0f * static_cast<float>(coloursGone(before, landing.after));
    score += 2.0f * static_cast<float>(landing.extraSeconds);
    score += landing.water ? 10.0f : 0.0f;
    score += landing.special ? 8.0f : 0.0f;
    score += landing.mix ? 4.0f : 0.0f;
    score += landing.diamond ? 3.0f : 0.0f;
    if (landing.swallowed) score += 2.0f;
    if (landing.burst == 0 && !landing.swallowed && trace.restSlot >= 0) {
        // One more ball on the board; better beside its own colour, worse near the hole.
        const int rest = trace.restSlot;
        const int colour = landing.after.type[rest];
        score -= 6.0f;
        score += 3.0f * static_cast<float>(std::min(2, sameNeighbours(before, rest, colour)));
        if (landing.danger) score -= 25.0f;
        const float fromCentre = BoardGeometry::distanceFromCentre(rest);
        if (fromCentre < 130.0f) score -= 0.3f * (130.0f - fromCentre);
    }
    if (trace.restSlot < 0 && trace.pierced.empty()) score -= 8.0f;
    return score - flight;
}

Shot chooseShot(const BoardView& board, float noiseDegrees) {
    Shot shot;
    if (board.handType < 0) return shot;
    std::vector<Outcome> outcomes;
    outcomes.reserve(kDirections);
    std::vector<float> raw;
    raw.reserve(kDirections);
    for (int i = 0; i < kDirections; ++i) {
        outcomes.push_back(throwAt(board, board.handType, angleOf(i)));
        raw.push_back(outcomes.back().score);
    }
    const std::vector<float> robust = spread(raw, noiseDegrees);
    std::vector<int> order(kDirections);
    for (int i = 0; i < kDirections; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return robust[a] > robust[b] || (robust[a] == robust[b] && a < b); });
    // The best direction of each of the best few landings, weighed by what comes next.
    std::vector<int> weighed;
    std::vector<int> seenSlots;
    for (int i : order) {
        if (static_cast<int>(weighed.size()) >= kWeighed) break;
        const Trace& trace = outcomes[i].trace;
        // A ball that touches nothing may bounce for the rest of the level: only a last resort.
        if (trace.hitSlot < 0 && trace.pierced.empty()) continue;
        // Piercing shots rest nowhere: told apart by the first ball they take.
        const int slot =
            trace.restSlot >= 0 ? trace.restSlot : 1000 + (trace.pierced.empty() ? 0 : trace.pierced.front());
        if (std::find(seenSlots.begin(), seenSlots.end(), slot) != seenSlots.end()) continue;
        seenSlots.push_back(slot);
        weighed.push_back(i);
    }
    if (weighed.empty()) weighed.push_back(order.front());
    float best = -1e30f;
    for (int i : weighed) {
        const Landing& landing = outcomes[i].landing;
        // After a win or a loss nothing comes next; valued the same, so that waiting never beats winning.
        float next = kLoss;
        if (landing.cleared) {
            next = kWin;
        } else if (!landing.lost) {
            next = nextValue(board, landing);
        }
        const float value = robust[i] + kNextWeight * next;
        if (value > best) {
            best = value;
            shot.angle = angleOf(i);
            shot.score = value;
            shot.landingSlot = outcomes[i].trace.restSlot;
        }
    }
    return shot;
}

}  // namespace autoplay
