// The guess-the-face game without a window: the loaded profile's tables and
// texts, the computer's secret face and its questioning by split scores, the
// player's typed and listed questions, name guesses (exact or by sound) and
// eliminations, and the random shape board of a "Shape" profile.
//
// Faces are numbered 0 to N - 1 here; attributes 1 to n, as the questions
// number them. Every draw comes from the given generator; reseeding from the
// clock mixes the clock into it (tests turn that off). Std-only.
#pragma once

#include "games/versus/facelot/FaceProfile.h"
#include "platform/random.h"

#include <optional>
#include <string>
#include <vector>

namespace facelot {

// The expanding list of questions: row 0 the kind word with "s", then a
// ".." (expanded) or "+" (collapsed) row per group followed by its
// "  |_" attribute rows; a one-attribute group is one row, its name alone.
struct QuestionRow {
    std::string text;
    bool folded = false; // an attribute row of a collapsed group: one twip high
};

// A shape the shape board drew, in twips of the board.
struct ShapeObject {
    int kind = 0;    // 0 rectangle, 1 square, 2 oval, 3 circle
    int colour = 0;  // 0 to 7, see ShapeRgb
    bool small = false;
    int left = 0, top = 0, width = 0, height = 0;
};
// The RGB value (0xRRGGBB) of shape colour 0 to 7.
unsigned ShapeRgb(int colour);

class FaceGame {
public:
    enum class Mode { ComputerOnly = 1, ComputerAndYou = 2, YouOnly = 3 };

    explicit FaceGame(platform::Random& random = platform::rng());

    // Whether each shuffle first stirs the generator from the clock (the
    // program's way); off, a seeded generator gives the same game again.
    void setReseedFromClock(bool on) { reseedFromClock_ = on; }

    // Takes a checked profile: builds the texts, lists and tables, draws a
    // shape board for a "Shape" profile, lets the computer choose its face
    // and scores the questions.
    void Load(Profile profile);
    bool loaded() const { return profile_.faceCount() > 0; }
    const Profile& profile() const { return profile_; }

    const std::string& kind() const { return profile_.kind; }
    const std::string& verb() const { return verb_; }
    int faceCount() const { return profile_.faceCount(); }
    int attributeCount() const { return profile_.attributeCount(); }
    const std::string& faceName(int face) const { return profile_.faces.at(face).name; }
    const std::string& value(int face, int attribute) const;
    const std::string& description(int face) const { return descriptions_.at(face); }
    // Question text of attribute v (1 to n).
    const std::string& questionText(int v) const { return questions_.at(v - 1); }
    const std::vector<std::string>& questionTexts() const { return questions_; }

    // The expanding list of questions.
    const std::vector<QuestionRow>& questionRows() const { return rows_; }
    // Expands or collapses the group at `row`; row 0 toggles every group.
    void ToggleQuestionGroup(int row);

    // The computer's secret face and what it still considers.
    int computerFace() const { return computerFace_; }
    const std::string& computerFaceName() const { return faceName(computerFace_); }
    const std::vector<int>& candidates() const { return candidates_; }
    int count(int attribute) const { return counts_.at(attribute - 1); }
    // The split score of an attribute; 999 once asked, nullopt when unscored.
    std::optional<int> score(int attribute) const { return scores_.at(attribute - 1); }
    int questionCounter() const { return questionCounter_; }
    int askedAttribute() const { return askedAttribute_; }

    void ChooseComputerFace();
    // The last candidate's name when one is left; otherwise "" after scoring.
    std::string UpdateQuestionScores();
    // The computer's next question (its attribute, remembered as asked), or
    // nullopt when no attribute is left to ask.
    std::optional<int> PickComputerQuestion();
    // The player's answer to the computer's question: removes the
    // candidates it rules out. The computer's guess when one is left.
    std::optional<std::string> AnswerComputer(bool yes);

    // The faces the player still has in play and the shape objects drawn.
    bool inPlay(int face) const { return inPlay_.at(face); }
    const std::vector<ShapeObject>& shapes() const { return shapes_; }

    // Starts a game in `mode`; the question counter restarts.
    void Start(Mode mode);
    Mode mode() const { return mode_; }
    // Restores the tables for a new game: a new shape board for a "Shape"
    // profile, every face in play, every candidate back, a new secret face.
    void ResetFaceGame();

    // The player's side.
    // v (1 to n) for the full question of attribute v, -(c + 1) for a match
    // of keyword c only, -99 for nothing.
    int FindQuestion(const std::string& text) const;
    // Whether a face still in play has a name starting with `letter`.
    bool SomeNameStartsWith(char letter) const;
    // The computer's answer to the player's last question; none to a
    // question it did not understand.
    enum class Reply { None, Yes, No };
    // What the player last asked: whether the face has an attribute, or
    // whether its name starts with a letter.
    struct Asked {
        enum class Kind { Nothing, Attribute, Letter };
        Kind kind = Kind::Nothing;
        char letter = 0; // upper case
    };
    // The answer to a name question or an attribute question; remembers
    // what was asked for RemoveNonMatching.
    Reply AnswerLetter(char letter);
    Reply AnswerPlayerQuestion(const std::string& text);
    struct Guess {
        int result = -99; // 1 right face, -1 wrong face, -99 no face
        std::string understood;
    };
    Guess CheckNameGuess(const std::string& text) const;
    // Covers the faces that do not match the last answer; returns them.
    std::vector<int> RemoveNonMatching();
    Reply reply() const { return reply_; }
    // "YES", "NO" or nothing, as the reply box shows it.
    std::string replyText() const;
    const Asked& asked() const { return asked_; }

    // Draws a new shape board and writes each object's attributes.
    void DrawShapeBoard();

private:
    bool reseedFromClock_ = true;
    void buildTexts();
    // The numbers of the values (leadingNumber, read once) and the descriptions.
    void buildDescriptions();
    // The number of value(face, attribute), refused as value() refuses it.
    double number(int face, int attribute) const;
    int draw(int count);

    platform::Random& random_;
    Profile profile_;
    std::string verb_ = " has";
    std::vector<std::string> questions_;
    std::vector<std::string> descriptions_;
    std::vector<double> numbers_; // face by face, attributeCount() to a face
    std::vector<std::string> phonetic_;
    std::vector<QuestionRow> rows_;
    std::vector<bool> inPlay_;
    std::vector<int> candidates_;
    std::vector<int> counts_;
    std::vector<std::optional<int>> scores_;
    std::vector<ShapeObject> shapes_;
    int computerFace_ = 0;
    int questionCounter_ = 0;
    int askedAttribute_ = 0;
    int playerAttribute_ = 0;
    Reply reply_ = Reply::None;
    Asked asked_; // the Tag of the covering pass
    Mode mode_ = Mode::ComputerOnly;
};

// Upper-cases and trims the text, blanks the first whole words IS, ARE, HAS
// and HAVE, and removes every space.
std::string StripQuestionVerbs(const std::string& text);

} // namespace facelot
