// What the profile targets share: a checked profile converted to the record
// form and read back, and played as the window plays it.
#pragma once

#include "games/versus/facelot/FaceGame.h"
#include "games/versus/facelot/FaceProfile.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <string>
#include <utility>
#include <vector>

namespace facelotfuzz {

inline bool sameProfile(const facelot::Profile& a, const facelot::Profile& b)
{
    if (a.faces.size() != b.faces.size())
        return false;
    for (std::size_t i = 0; i < a.faces.size(); ++i)
        if (a.faces[i].name != b.faces[i].name || a.faces[i].values != b.faces[i].values)
            return false;
    if (a.groups.size() != b.groups.size())
        return false;
    for (std::size_t g = 0; g < a.groups.size(); ++g)
        if (a.groups[g].name != b.groups[g].name || a.groups[g].count != b.groups[g].count)
            return false;
    return a.cellWidth == b.cellWidth && a.leftOffset == b.leftOffset && a.cellHeight == b.cellHeight
           && a.topOffset == b.topOffset && a.coverWidth == b.coverWidth && a.coverHeight == b.coverHeight
           && a.facesPerRow == b.facesPerRow && a.signs == b.signs && a.picture == b.picture && a.kind == b.kind
           && a.attributes == b.attributes && a.keywords == b.keywords;
}

// The records as the reader took them; `parsed` what it made of them.
inline void checkProfile(const std::vector<std::string>& records, facelot::Parsed<facelot::Profile> parsed)
{
    if (!parsed.ok()) {
        FUZZ_CHECK(!parsed.why().empty());
        return;
    }
    const facelot::Profile& p = parsed.value();
    FUZZ_CHECK(p.faceCount() >= 1 && p.faceCount() <= facelot::kMaxFaces);
    FUZZ_CHECK(p.attributeCount() >= 1 && p.attributeCount() <= facelot::kMaxAttributes);
    FUZZ_CHECK(p.signs.size() == p.attributes.size() && p.keywords.size() == p.attributes.size());
    int grouped = 0;
    for (const facelot::Group& g : p.groups)
        grouped += g.count;
    FUZZ_CHECK(grouped <= p.attributeCount());
    FUZZ_CHECK(p.picture.find_first_of("/\\") == std::string::npos);

    // Converted to the record form, the profile reads back as it was, unless
    // a record is longer than a record slot holds. (Checked before the game
    // takes the profile, so the game can have it without a copy.)
    bool fits = true;
    for (const std::string& r : records)
        fits = fits && platform::toCp1252(r).size() <= facelot::kRecordSize - 2;
    if (fits) {
        const std::string qzp = facelot::QzpBytes(records);
        const auto back = facelot::QzpRecords(qzp);
        FUZZ_CHECK(back.ok() && back.value() == records);
        const auto again = facelot::ParseProfile(back.value());
        FUZZ_CHECK(again.ok() && sameProfile(again.value(), p));
    }

    // The window loads it and starts a game; the computer asks and is answered.
    const int faces = p.faceCount(), attributes = p.attributeCount();
    platform::Random rng(11);
    facelot::FaceGame game(rng);
    game.setReseedFromClock(false);
    game.Load(std::move(parsed).take());
    FUZZ_CHECK(game.faceCount() == faces);
    FUZZ_CHECK(static_cast<int>(game.questionTexts().size()) == attributes);
    game.Start(facelot::FaceGame::Mode::ComputerAndYou);
    FUZZ_CHECK(game.computerFace() >= 0 && game.computerFace() < game.faceCount());
    for (int turn = 0; turn < 3; ++turn) {
        game.UpdateQuestionScores();
        const auto asked = game.PickComputerQuestion();
        if (!asked)
            break;
        FUZZ_CHECK(*asked >= 1 && *asked <= game.attributeCount());
        game.AnswerComputer(turn % 2 == 0);
        for (int face : game.candidates())
            FUZZ_CHECK(face >= 0 && face < game.faceCount());
    }
    game.AnswerPlayerQuestion(game.questionText(1));
    for (int face : game.RemoveNonMatching())
        FUZZ_CHECK(face >= 0 && face < game.faceCount());
}

} // namespace facelotfuzz
