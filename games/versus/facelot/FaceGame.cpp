/*
 * Runs the rules of the guessing game on tables built from a profile. Load stores the profile,
 * builds the texts and the table of numbers, and then resets the game, which fills the tables for
 * both sides. The two sides eliminate separately: candidates_ holds the faces the computer still
 * considers for the player, while inPlay_ marks those the player still considers for the
 * computer's secret face. The computer's turn is PickComputerQuestion followed by AnswerComputer;
 * the player's is AnswerPlayerQuestion or AnswerLetter followed by RemoveNonMatching, which relies
 * on the reply and question they stored.
 */
#include "games/versus/facelot/FaceGame.h"

#include "games/wordlists/PhoneticCode.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace facelot {

namespace {

std::string upper(const std::string& s)
{
    return platform::toUpper(s);
}

bool startsWith(const std::string& s, std::string_view prefix)
{
    // A text shorter than the prefix simply compares unequal; nothing is read past its end.
    return s.compare(0, prefix.size(), prefix) == 0;
}

char upperChar(char c) { return platform::asciiUpper(c); }

bool isWordChar(char c) { return platform::isAsciiLetter(c) || platform::isAsciiDigit(c); }

// The first occurrence of `word` in `text` that stands as a whole word.
std::size_t findWord(const std::string& text, std::string_view word)
{
    // The search resumes one character on, so a hit inside a longer word does not end it: in "THIS
    // IS" the IS at 2 is refused because of the H before it, and the one at 5 is returned.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !isWordChar(text[at - 1]);
        const bool after = at + word.size() >= text.size() || !isWordChar(text[at + word.size()]);
        if (before && after)
            return at;
    }
    return std::string::npos;
}

// The index is the colour number of a ShapeObject, which also picks the colour attribute in
// DrawShapeBoard, so the order must match the profile's colour attributes.
constexpr unsigned kShapeRgb[8] = {0x808080, 0x0000FF, 0x008000, 0x008080, 0xFF0000, 0x800080, 0xFFFF00, 0x000000};

} // namespace

unsigned ShapeRgb(int colour)
{
    return colour >= 0 && colour < 8 ? kShapeRgb[colour] : 0;
}

std::string StripQuestionVerbs(const std::string& text)
{
    std::string t = upper(platform::trim(text));
    for (const std::string_view verb : {"IS", "ARE", "HAS", "HAVE"}) {
        const auto at = findWord(t, verb);
        // Spaces of the same length replace the verb, and they are removed only after the loop,
        // because findWord needs the gaps to tell whole words. "Has he glasses" ends as
        // "HEGLASSES".
        if (at != std::string::npos)
            t.replace(at, verb.size(), std::string(verb.size(), ' '));
    }
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// The generator is held by reference and must outlive the game.
FaceGame::FaceGame(platform::Random& random) : random_(random) {}

// Gives a number no greater than count - 1; count must be positive. With reseeding on, the clock
// is mixed in before every call, not once per game.
int FaceGame::draw(int count)
{
    if (reseedFromClock_)
        random_.seedFromClock();
    return std::min(random_.below(count), count - 1);
}

const std::string& FaceGame::value(int face, int attribute) const
{
    return profile_.faces.at(face).values.at(attribute - 1);
}

double FaceGame::number(int face, int attribute) const
{
    // The table is flat, so without this check attribute n + 1 would quietly read the next face's
    // first value. With 14 attributes, face 2 and attribute 3 are at 2 * 14 + 2 = 30.
    if (face < 0 || face >= faceCount() || attribute < 1 || attribute > attributeCount())
        throw std::out_of_range("no such face value");
    return numbers_[static_cast<std::size_t>(face) * static_cast<std::size_t>(attributeCount()) +
                    static_cast<std::size_t>(attribute - 1)];
}

void FaceGame::Load(Profile profile)
{
    profile_ = std::move(profile);
    // The reset scores the questions from numbers_, so the texts and numbers have to be built
    // first.
    buildTexts();
    ResetFaceGame();
}

void FaceGame::buildTexts()
{
    const Profile& p = profile_;
    const bool shape = p.isShape();
    verb_ = shape ? " is" : " has";
    questions_.clear();
    for (int a = 0; a < p.attributeCount(); ++a) {
        if (shape)
            questions_.push_back(p.kind + " is " + p.attributes[a]);
        else if (p.signs[a] < 0)
            questions_.push_back(p.kind + " " + p.attributes[a]);
        else
            questions_.push_back(p.kind + " has " + p.attributes[a]);
    }
    rows_.clear();
    rows_.push_back({p.kind + "s", false});
    // Groups own consecutive attributes, and this running index marks where the current group
    // starts. The group counts together must not exceed the number of attributes.
    int a = 0;
    for (const Group& g : p.groups) {
        if (g.count > 1) {
            rows_.push_back({".." + g.name, false});
            for (int i = 0; i < g.count; ++i)
                rows_.push_back({"  |_" + p.attributes[a + i], false});
        } else {
            rows_.push_back({g.name, false});
        }
        a += g.count;
    }
    // The groups were just written in their expanded form, so toggling all of them makes the list
    // start collapsed.
    ToggleQuestionGroup(0);
    phonetic_.clear();
    for (const Face& f : p.faces)
        phonetic_.push_back(phonetic::PhoneticCode(f.name).value_or(std::string()));
    buildDescriptions();
}

void FaceGame::buildDescriptions()
{
    // A value is asked for many times a game, and its text never changes
    // between here and the next board or profile: read each once.
    const auto n = profile_.attributes.size();
    numbers_.resize(profile_.faces.size() * n);
    auto into = numbers_.begin();
    descriptions_.clear();
    for (const Face& f : profile_.faces) {
        std::string d;
        for (std::size_t a = 0; a < n; ++a, ++into)
            if ((*into = platform::leadingNumber(f.values[a])) > 0) {
                d += profile_.attributes[a];
                d += "; ";
            }
        d = platform::trim(d);
        // Each attribute ends in "; ", so after the trim one semicolon is left over; "glasses; a
        // hat;" becomes "glasses; a hat ".
        if (!d.empty() && d.back() == ';')
            d.back() = ' ';
        descriptions_.push_back(std::move(d));
    }
}

void FaceGame::ToggleQuestionGroup(int row)
{
    // The marker at the start of the text is the only record of a group's state. A row above 0
    // flips the first group found from that row downwards and stops; row 0 flips each group on its
    // own, so a mixed list stays mixed.
    for (int r = std::max(row, 1); r < static_cast<int>(rows_.size()); ++r) {
        std::string& text = rows_[r].text;
        bool fold;
        if (startsWith(text, "..")) {
            text = "+" + text.substr(2);
            fold = true;
        } else if (startsWith(text, "+")) {
            text = ".." + text.substr(1);
            fold = false;
        } else {
            continue;
        }
        for (int k = r + 1; k < static_cast<int>(rows_.size()) && startsWith(platform::trim(rows_[k].text), "|_"); ++k)
            rows_[k].folded = fold;
        if (row > 0)
            return;
    }
}

void FaceGame::ChooseComputerFace()
{
    const int n = faceCount();
    // With no faces the old number stays, and computerFaceName must not be called, as there is no
    // face to name.
    if (n <= 0)
        return;
    computerFace_ = std::min(draw(n) + 1, n) - 1;
}

std::string FaceGame::UpdateQuestionScores()
{
    // With one candidate left there is nothing more to ask, so counts and scores stay as they
    // were.
    if (candidates_.size() == 1)
        return faceName(candidates_.front());
    const int n = attributeCount();
    const int r = static_cast<int>(candidates_.size());
    const auto stride = static_cast<std::size_t>(n); // the candidates are faces of the profile
    for (int a = 1; a <= n; ++a) {
        double sum = 0;
        for (const int face : candidates_)
            sum += numbers_[static_cast<std::size_t>(face) * stride + static_cast<std::size_t>(a - 1)];
        // A value is 0 or 1 in a sound profile; any number the file holds is
        // summed, held within a range the split score can double.
        counts_[a - 1] = std::isnan(sum) ? 0 : static_cast<int>(std::clamp(sum, -1e6, 1e6));
    }
    for (int a = 2; a <= n; ++a)
        if (scores_[a - 1] != 999)
            scores_[a - 1] = std::abs(2 * counts_[a - 1] - r);
    return {};
}

std::optional<int> FaceGame::PickComputerQuestion()
{
    const int n = attributeCount();
    if (candidates_.empty() || n < 1)
        return std::nullopt;
    ++questionCounter_;
    // The first question is drawn from all attributes, whatever their scores; this is the only way
    // attribute 1 gets asked.
    if (questionCounter_ == 1) {
        askedAttribute_ = std::min(draw(n) + 1, n);
        return askedAttribute_;
    }
    // Asked attributes hold 999 and can never get under this start value. A remaining score above
    // 99 would be passed over too.
    int best = 99;
    std::vector<int> ties;
    for (int a = 2; a <= n; ++a) {
        const int s = scores_[a - 1].value_or(0);
        if (s < best) {
            best = s;
            ties = {a};
        } else if (s == best) {
            ties.push_back(a);
        }
    }
    if (ties.empty()) {
        // A pick that found nothing does not count as a question.
        --questionCounter_;
        return std::nullopt;
    }
    const int count = static_cast<int>(ties.size());
    askedAttribute_ = count == 1 ? ties.front() : ties[std::min(random_.below(count) + 1, count) - 1];
    return askedAttribute_;
}

std::optional<std::string> FaceGame::AnswerComputer(bool yes)
{
    const int a = askedAttribute_;
    if (a >= 1 && a <= attributeCount()) {
        std::erase_if(candidates_, [&](int face) {
            const double v = number(face, a);
            // A value that is neither 0 nor 1 survives both answers, so an unclear face is never
            // ruled out.
            return yes ? v == 0 : v == 1;
        });
    }
    std::string name = UpdateQuestionScores();
    if (!name.empty())
        return name;
    if (a >= 1 && a <= attributeCount())
        scores_[a - 1] = 999;
    return std::nullopt;
}

void FaceGame::Start(Mode mode)
{
    mode_ = mode;
    // Candidates, scores and the secret face are left alone; ResetFaceGame restores those.
    questionCounter_ = 0;
}

void FaceGame::ResetFaceGame()
{
    const int n = attributeCount();
    if (profile_.isShape())
        DrawShapeBoard();
    questionCounter_ = 0;
    askedAttribute_ = 0;
    playerAttribute_ = 0;
    reply_ = Reply::None;
    asked_ = {};
    candidates_.clear();
    for (int f = 0; f < faceCount(); ++f)
        candidates_.push_back(f);
    inPlay_.assign(faceCount(), true);
    counts_.assign(n, 0);
    scores_.assign(n, std::nullopt);
    UpdateQuestionScores();
    ChooseComputerFace();
}

int FaceGame::FindQuestion(const std::string& text) const
{
    for (std::size_t i = 0; i < questions_.size(); ++i)
        if (platform::equalsNoCase(questions_[i], text))
            return static_cast<int>(i) + 1;
    const std::string t = StripQuestionVerbs(text);
    // An empty text is found inside every string, so it would match the first keyword. Blank
    // keywords are skipped below for the same reason.
    if (t.empty())
        return -99;
    for (std::size_t c = 0; c < profile_.keywords.size(); ++c) {
        const std::string key = upper(profile_.keywords[c]);
        if (platform::trim(key).empty())
            continue;
        // Either may contain the other, so a shortened word is enough; the first keyword in
        // profile order wins.
        if (t.find(key) != std::string::npos || key.find(t) != std::string::npos)
            return -(static_cast<int>(c) + 1);
    }
    return -99;
}

bool FaceGame::SomeNameStartsWith(char letter) const
{
    for (int f = 0; f < faceCount(); ++f)
        if (inPlay_[f] && !faceName(f).empty() && upperChar(faceName(f)[0]) == upperChar(letter))
            return true;
    return false;
}

FaceGame::Reply FaceGame::AnswerLetter(char letter)
{
    const std::string& name = computerFaceName();
    reply_ = !name.empty() && upperChar(name[0]) == upperChar(letter) ? Reply::Yes : Reply::No;
    // Stored in upper case because RemoveNonMatching compares it without converting it.
    asked_ = {Asked::Kind::Letter, upperChar(letter)};
    return reply_;
}

FaceGame::Reply FaceGame::AnswerPlayerQuestion(const std::string& text)
{
    playerAttribute_ = FindQuestion(text);
    // A keyword match comes back negative, so it gets no answer either. Clearing asked_ keeps a
    // following RemoveNonMatching from covering faces for an older question.
    if (playerAttribute_ < 1 || playerAttribute_ > attributeCount()) {
        reply_ = Reply::None;
        asked_ = {};
        return reply_;
    }
    // Only the text "1" is a yes; anything else, including the blanks DrawShapeBoard writes, is a
    // no.
    reply_ = platform::trim(value(computerFace_, playerAttribute_)) == "1" ? Reply::Yes : Reply::No;
    asked_ = {Asked::Kind::Attribute};
    return reply_;
}

std::string FaceGame::replyText() const
{
    switch (reply_) {
    case Reply::Yes: return "YES";
    case Reply::No: return "NO";
    case Reply::None: break;
    }
    return {};
}

FaceGame::Guess FaceGame::CheckNameGuess(const std::string& text) const
{
    std::string t = upper(text);
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    Guess g;
    for (int f = 0; f < faceCount() && g.understood.empty(); ++f)
        if (upper(faceName(f)) == t && !t.empty())
            g.understood = t;
    // Sound is tried only when no name matches exactly, and the first face with the same code is
    // taken.
    if (g.understood.empty() && !phonetic::normalisedWord(t).empty()) {
        const auto code = phonetic::PhoneticCode(t);
        for (int f = 0; code && f < faceCount(); ++f)
            if (phonetic_[f] == *code) {
                g.understood = faceName(f);
                break;
            }
    }
    if (g.understood.empty())
        return g;
    // Names are compared, not face numbers, so when two faces share a name, either one is right.
    g.result = platform::equalsNoCase(g.understood, computerFaceName()) ? 1 : -1;
    return g;
}

std::vector<int> FaceGame::RemoveNonMatching()
{
    std::vector<int> covered;
    const bool yes = reply_ == Reply::Yes;
    const bool no = reply_ == Reply::No;
    for (int f = 0; f < faceCount(); ++f) {
        bool cover = false;
        if (asked_.kind == Asked::Kind::Attribute) {
            // Leaves before number() would throw for an attribute out of range.
            if (playerAttribute_ < 1 || playerAttribute_ > attributeCount())
                break;
            const double v = number(f, playerAttribute_);
            cover = (yes && v == 0) || (no && v == 1);
        } else if (asked_.kind == Asked::Kind::Letter) {
            const std::string& name = faceName(f);
            const bool starts = !name.empty() && upperChar(name[0]) == asked_.letter;
            cover = (starts && no) || (!starts && yes);
        }
        if (cover) {
            inPlay_[f] = false;
            // Faces covered earlier are listed again if they fail this answer too.
            covered.push_back(f);
        }
    }
    return covered;
}

void FaceGame::DrawShapeBoard()
{
    const int n = attributeCount();
    // The board has six rows of six places; faces beyond the 36th keep their values.
    const int count = std::min(faceCount(), 36);
    shapes_.clear();
    std::vector<int> signatures;
    for (int c = 0; c < count; ++c) {
        const int b = c / 6 + 1, i = c % 6 + 1;
        // Object 8 has b = 2 and i = 3, which puts its place at x = 2260, y = 1210.
        const int x = -1130 + 1130 * i, y = -1300 + 1255 * b;
        ShapeObject s;
        // An object whose every colour collides draws its kind and size
        // again; after many rounds a repeat is let through.
        for (int round = 0;; ++round) {
            // Starts afresh each round, as the sizes below may have been changed by the round
            // before. The order of the draws matters: changing it gives a different board from the
            // same seed.
            s = {};
            s.kind = draw(4);
            s.left = x + 120;
            s.top = y + 150;
            s.width = s.height = 855;
            if (s.kind == 0 || s.kind == 2) {
                s.height = 500;
                s.top = y + 350;
            }
            s.small = draw(11) > 5;
            if (s.small) {
                s.width = static_cast<int>(std::lround(s.width / 2.5));
                s.height = static_cast<int>(std::lround(s.height / 2.5));
                s.left = x + 400;
                s.top = y + 400;
            }
            bool found = false;
            for (int tries = 0; tries < 101 && !found; ++tries) {
                s.colour = draw(8);
                // Kind and size together stay below 8, so each combination has its own number:
                // colour 3, kind 2, small gives 24 + 4 + 1 = 29. There are 64 combinations for at
                // most 36 objects.
                const int sig = s.colour * 8 + s.kind * 2 + (s.small ? 1 : 0);
                found = std::find(signatures.begin(), signatures.end(), sig) == signatures.end();
            }
            if (found || round >= 1000)
                break;
        }
        signatures.push_back(s.colour * 8 + s.kind * 2 + (s.small ? 1 : 0));
        shapes_.push_back(s);
        auto& values = profile_.faces[c].values;
        values.assign(n, std::string());
        // The layout is fixed: two sizes, eight colours, then four kinds, 14 in all. The small
        // object above sets entries 0, 5 and 12. With fewer attributes the values stay blank, as
        // these entries would not all exist.
        if (n >= 14) {
            values[s.small ? 0 : 1] = "1";
            values[2 + s.colour] = "1";
            values[10 + s.kind] = "1";
        }
    }
    // The numbers were read from the old values, so they have to be read again before anything is
    // scored or answered.
    buildDescriptions();
}

} // namespace facelot
